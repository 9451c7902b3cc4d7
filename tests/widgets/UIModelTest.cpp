/*
 * Checks previews that show a model through a camera and a render texture of their own. AddPreview
 * builds a raw image with the component on it, and CameraOf finds the matching camera object by
 * the preview's instance id. The tests follow a preview through making its camera, drawing,
 * refreshing and clearing, and through the static list that stacks the cameras. The last ones
 * cover texture size limits and the model records that scripts fill in.
 */
#include "client/ui/widgets/UIModel.h"

#include "WidgetFixture.h"
#include "render/Camera.h"
#include "render/RenderTexture.h"
#include "scene/Layers.h"
#include "ui/RawImage.h"

#include <cmath>

namespace Testing
{
namespace
{
class ModelTest : public WidgetFixture
{
protected:
    /// A raw image of 40x40 at `at` with a preview on it.
    UIModel& AddPreview(const std::string& name, glm::vec2 at, bool initRefresh = true)
    {
        auto& object = AddImage(name, 0xFFFFFFFFu, at, at + glm::vec2(40, 40)).sceneObject();
        // AddImage is used for its placement; its Image is removed at once, so that the raw image
        // added below is the only graphic on the object.
        object.GetComponent<Engine::Image>()->DestroyImmediate();
        // The object is inactive while the component is added, so that isInitRefresh has its value
        // before activation starts the preview.
        object.SetActive(false);
        object.AddComponent<Engine::RawImage>();
        auto& preview = object.AddComponent<UIModel>();
        preview.isInitRefresh = initRefresh;
        object.SetActive(true);
        return preview;
    }

    static Engine::SceneObject& CameraOf(const UIModel& preview)
    {
        // The result is dereferenced unchecked, so this may be called only while the preview has
        // its camera.
        return *Engine::SceneObject::Find("ModelCamera_" + std::to_string(preview.sceneObject().GetInstanceID()));
    }
};

TEST_F(ModelTest, AModelUnderItsCameraShowsInThePreview)
{
    UIModel& preview = AddPreview("Hero", {10, 10});
    Engine::SceneObject& holder = CameraOf(preview);
    EXPECT_EQ(preview.modelCamera.TryGet(), holder.GetComponent<Engine::Camera>());
    EXPECT_EQ(preview.modelCamera->cullingMask, 1u << Engine::Layers::NameToLayer("Model"));
    ASSERT_NE(preview.renderTexture(), nullptr);
    EXPECT_EQ(preview.renderTexture()->width(), 40);

    // The model: a red square on the model layer, in front of the camera and half its view wide.
    AddSprite("Body", 0xFF0000FFu, {0, 0}, 1).sceneObject().transform().SetParent(&holder.transform(), false);
    Engine::SceneObject& body = *Engine::SceneObject::Find("Body");
    body.transform().SetLocalPosition({0, 0, 5});
    body.SetLayer(Engine::Layers::NameToLayer("Model"));
    AddSprite("Stray", 0x0000FFFFu, {0, 0.5f}, 1).sceneObject().transform().SetParent(&holder.transform(), false);
    Engine::SceneObject::Find("Stray")->transform().SetLocalPosition({0, 0.5f, 5});
    Draw();
    SaveFrame("widgets-model-preview");
    EXPECT_EQ(At(30, 30), 0xFF0000FFu) << "the model at the preview's middle";
    // The view is 2 units over 40 pixels, so a unit is 20 pixels. The stray square reaches from 0
    // to 1 unit above the middle, pixels 30 to 50, and the body only up to 40. At 46 the stray
    // alone could show; the mask ignores alpha.
    EXPECT_NE(At(30, 46) & 0xFFFFFF00u, 0x0000FF00u) << "an object on another layer is not seen";
    EXPECT_NE(At(12, 12), 0xFF0000FFu) << "the preview's corner shows the camera's background";
    EXPECT_EQ(At(80, 80), 0x000000FFu) << "nothing outside the preview";
}

TEST_F(ModelTest, CamerasStackAndCloseTheirGaps)
{
    UIModel& first = AddPreview("First", {0, 0});
    UIModel& second = AddPreview("Second", {50, 50});
    EXPECT_EQ(CameraOf(first).transform().position().y, 0.0f);
    // Cameras stand 100 units apart by list index: index 0 at height 0, index 1 at height 100.
    EXPECT_EQ(CameraOf(second).transform().position().y, 100.0f);
    EXPECT_EQ(second.modelListIndex, 1);

    Engine::SceneObject& camera = CameraOf(second);
    auto& model = Engine::SceneObject::Create("Model", &camera.transform());
    const auto oldTexture = second.renderTexture();
    second.Refresh();
    EXPECT_EQ(&CameraOf(second), &camera) << "a second refresh keeps the camera";
    EXPECT_NE(second.renderTexture(), oldTexture);
    EXPECT_TRUE(model.IsDestroyed()) << "and empties it at once";

    first.Clear();
    // Once the first preview has left the list, the second takes index 0, and after this frame its
    // camera stands at 0 * 100 = 0.
    Frame();
    EXPECT_EQ(second.modelListIndex, 0);
    EXPECT_EQ(camera.transform().position().y, 0.0f);
    // The cleared preview once had index 0, which now belongs to the second one. Removing by that
    // old index again would take the wrong entry out.
    first.Clear();
    EXPECT_EQ(UIModel::modelList().size(), 1u) << "a second clear does nothing";
    second.sceneObject().DestroyImmediate();
    // The list is static and outlives the test, so an entry left behind would shift the indices
    // that later tests expect.
    EXPECT_TRUE(UIModel::modelList().empty());
}

TEST_F(ModelTest, APreviewWithoutInitialRefreshMakesItsCameraInItsFirstFrame)
{
    UIModel& late = AddPreview("Late", {0, 0}, false);
    EXPECT_FALSE(late.modelCamera);
    Frame();
    EXPECT_TRUE(late.modelCamera);
    EXPECT_EQ(late.rectTransfom(), late.sceneObject().rectTransform());

    auto& flat = Engine::SceneObject::Create("Flat", &canvasObject.transform());
    // One side of 0 is enough to have no texture, whatever the other side is. The Draw at the end
    // runs with such a preview in the scene.
    flat.UseRectTransform().SetSizeDelta({0, 30});
    flat.AddComponent<Engine::RawImage>();
    auto& empty = flat.AddComponent<UIModel>();
    EXPECT_EQ(empty.renderTexture(), nullptr) << "a preview of no size has no texture";
    Draw();
}

TEST_F(ModelTest, APreviewLargerThanATextureIsAClearError)
{
    UIModel& preview = AddPreview("Wide", {0, 0});
    StartScripts();
    Lua("preview = Engine.SceneObject.Find('Wide'):GetComponent(UIModel)");
    // The sizes are one far beyond the int range, one that is not a number, for which every
    // ordered comparison is false, and one just a pixel over the limit.
    for (const glm::vec2 size : {glm::vec2(1e20f, 40), glm::vec2(40, std::nanf("")), glm::vec2(16385, 40)})
    {
        preview.sceneObject().rectTransform()->SetSizeDelta(size);
        // The expectation is set before the refresh, since the refresh is what logs the message.
        log.Expect("is larger than a render texture can be (16384 a side)");
        Lua("preview:Refresh()");
        // The preview had a texture of 40 by 40 at first; a refused size must not leave it in
        // place.
        EXPECT_EQ(preview.renderTexture(), nullptr);
    }
    preview.sceneObject().rectTransform()->SetSizeDelta({16384, 1});
    Lua("preview:Refresh()");
    ASSERT_NE(preview.renderTexture(), nullptr) << "the largest side still makes one";
    EXPECT_EQ(preview.renderTexture()->width(), 16384);
}

TEST_F(ModelTest, ScriptsDescribeTheirModels)
{
    UIModel& preview = AddPreview("Hero", {10, 10});
    StartScripts();
    Lua(R"lua(
        preview = Engine.SceneObject.Find("Hero"):GetComponent(UIModel)
        knight = Model()
        knight:Set("knight_body", "run")
        mage = Model()
        mage:Set("mage_body", "mage_hair", "mage_face", "cast")
        preview.models = { knight, mage }
        knight.scale = 2
    )lua");
    EXPECT_EQ(Eval("preview.modelCount"), "2");
    EXPECT_EQ(Eval("preview:getItem(0).bodyName .. ' ' .. preview:getItem(0).animAction"), "knight_body run");
    EXPECT_EQ(Eval("preview:getItem(0).hairName"), "Avatar/zhanshi_hair2_1") << "the two-part form keeps the rest";
    EXPECT_EQ(Eval("preview:getItem(1).faceName"), "mage_face");
    EXPECT_EQ(Eval("preview:getItem(0).scale"), "2.0") << "a record is shared, not copied";
    // Items count from 0, so with two models the index 2 is the first one outside.
    EXPECT_NE(Eval("select(2, pcall(function() return preview:getItem(2) end))").find("outside"), std::string::npos);
    Lua("preview:PlayAnimAction('jump')");
    // Two nil values would compare equal in Lua, so false also shows that at least one of the two
    // members has a value.
    EXPECT_EQ(Eval("preview.renderTexture == preview.rectTransfom"), "false");
    EXPECT_EQ(preview.models.size(), 2u);
}

} // namespace
} // namespace Testing
