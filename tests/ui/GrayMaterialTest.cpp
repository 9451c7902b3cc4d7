/*
 * Draws images with a built-in grey material loaded by its resource path and compares exact
 * pixels, then feeds the material file reader broken texts and checks its complaints. The two
 * halves are independent: one works on the rendered screen, the other on strings in memory.
 */
#include "UiFixture.h"
#include "base/Failure.h"
#include "content/Resources.h"
#include "render/Material.h"
#include "render/MaterialFile.h"

#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace Testing
{
namespace
{
class GrayMaterial : public UiFixture
{
};

TEST_F(GrayMaterial, TheBuiltInGreyMaterialDrawsImagesInTheirBrightness)
{
    const auto gray = Resources::Load<Material>("Materials/UIDefaultGray");
    ASSERT_NE(gray, nullptr);
    EXPECT_EQ(gray->name(), "UIDefaultGray");
    EXPECT_EQ(gray->color(), glm::vec4(1, 1, 1, 1));
    Image& red = AddImage("Red", 0xFF0000FF, {0, 0}, {50, 50});
    AddImage("Green", 0x00FF00FF, {50, 0}, {100, 50}).SetMaterial(gray);
    red.SetMaterial(gray);
    Draw();
    // The grey level is a weighted sum of the channels: full red gives 0.299 * 255, about 76 or
    // 0x4C, and full green 0.587 * 255, about 150 or 0x96.
    EXPECT_EQ(At(25, 25), 0x4C4C4CFF) << "red is dark";
    EXPECT_EQ(At(75, 25), 0x969696FF) << "green is brighter";
    EXPECT_EQ(renderer.drawCalls(), 1) << "greyed neighbours still share a draw call";
    // A null material returns the image to its normal drawing, so its own red comes back.
    red.SetMaterial(nullptr);
    Draw();
    EXPECT_EQ(At(25, 25), 0xFF0000FF);
}

TEST_F(GrayMaterial, ABrokenMaterialFileIsAFailureThatNamesTheFileAndThePlace)
{
    // Each pair holds a file's text and the piece its message must contain. The last text breaks
    // off, so only the file name is asked for.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({ "name": "x" })", "\"shader\""},
        {R"({ "shader": "None/Such" })", "Shaders/None/Such"},
        {R"({ "shader": "Sprite", "properties": { "_Color": [1, 1] } })", "_Color"},
        {R"({ "shader": "Sprite", "properties": { "_Mask": { "asset": "Textures/none" } } })", "Textures/none"},
        {R"({ "shader": "Sprite", "properties": { "_On": true } })", "_On"},
        {R"({ "shader": "Sprite", "colour": [1, 1, 1, 1] })", "colour"},
        {R"({ "shader": "Sprite", )", "Broken.mat"},
    };
    for (const auto& [text, complaint] : cases)
    {
        SCOPED_TRACE(text);
        try
        {
            MaterialFile::Read(text, "Broken.mat");
            ADD_FAILURE() << "read without a complaint";
        }
        catch (const FormatFailure& failure)
        {
            const std::string message = failure.what();
            EXPECT_NE(message.find("Broken.mat"), std::string::npos) << message;
            EXPECT_NE(message.find(complaint), std::string::npos) << message;
        }
    }
    // Without a "name" entry the material is named after its file, less the extension. 0.25 is
    // exact in binary, so comparing with == holds.
    const auto read = MaterialFile::Read(R"({ "shader": "Sprite", "properties": { "_Strength": 0.25 } })", "A.mat");
    EXPECT_EQ(read->name(), "A");
    EXPECT_EQ(read->GetFloat("_Strength"), 0.25f);
}

} // namespace
} // namespace Testing
