/*
 * Checks how a device profile is read from the JSON of a package, and how the screen size follows
 * either the window or the game. A profile starts from default values, and the "deviceProfile"
 * object replaces the ones it names. Bad input ends in a FormatFailure whose message gives the
 * file and the key.
 */
#include "device/DeviceProfile.h"

#include "base/Failure.h"
#include "device/Screen.h"
#include "support/PlayerFixture.h"

#include <gtest/gtest.h>

namespace
{
using Engine::DeviceProfile;

TEST(DeviceProfileTest, APackageWithoutAProfileLooksLikeAnAndroidPhone)
{
    const DeviceProfile profile = DeviceProfile::FromPackageJson(R"({"name": "com.x"})", "package.json");
    EXPECT_EQ(profile.platform, "Android");
    EXPECT_GT(profile.dpi, 300.0f);
    EXPECT_FALSE(profile.graphicsDeviceVendor.empty());
    EXPECT_EQ(profile.systemLanguage, "English");
}

TEST(DeviceProfileTest, AProfileOverridesOnlyWhatItNames)
{
    const DeviceProfile profile = DeviceProfile::FromPackageJson(
        R"({"deviceProfile": {"platform": "IPhonePlayer", "dpi": 326, "systemLanguage": "Korean"}})", "p.json");
    EXPECT_EQ(profile.platform, "IPhonePlayer");
    EXPECT_EQ(profile.dpi, 326.0f);
    EXPECT_EQ(profile.systemLanguage, "Korean");
    // A key that the package leaves out keeps the value of a default-constructed profile.
    EXPECT_EQ(profile.graphicsDeviceName, DeviceProfile{}.graphicsDeviceName);
}

TEST(DeviceProfileTest, BadProfilesNameTheFileAndTheKey)
{
    const struct
    {
        const char* json;
        // A part of the message is enough, which is why the last row can leave out the path.
        const char* message;
    } cases[] = {
        {"[1]", "pkg/package.json: not a JSON object"},
        {"{\"deviceProfile\": 3}", "pkg/package.json: deviceProfile must be an object"},
        {R"({"deviceProfile": {"platform": 1}})", "pkg/package.json: deviceProfile.platform must be text"},
        {R"({"deviceProfile": {"dpi": -1}})", "pkg/package.json: deviceProfile.dpi must be a positive number"},
        {R"({"deviceProfile": {"dpi": "high"}})", "deviceProfile.dpi must be a positive number"},
    };
    for (const auto& entry : cases)
    {
        try
        {
            DeviceProfile::FromPackageJson(entry.json, "pkg/package.json");
            // Reached when nothing was thrown. ADD_FAILURE does not end the test, so the remaining
            // rows still run.
            ADD_FAILURE() << entry.json << " was accepted";
        }
        catch (const Engine::FormatFailure& failure)
        {
            EXPECT_NE(std::string(failure.what()).find(entry.message), std::string::npos) << failure.what();
        }
    }
}

class ScreenTest : public Testing::PlayerFixture
{
};

TEST_F(ScreenTest, ResolutionFollowsTheWindowUntilTheGameSetsOne)
{
    // The window is 640 by 360 here; the resolution set by the game is kept apart from it, so
    // windowSize stays the same below.
    Engine::Screen::SetFallbackSize({640, 360});
    EXPECT_EQ(Engine::Screen::width(), 640);
    Engine::Screen::SetResolution(320, 180);
    EXPECT_EQ(Engine::Screen::height(), 180);
    EXPECT_EQ(Engine::Screen::windowSize(), glm::ivec2(640, 360));
    EXPECT_THROW(Engine::Screen::SetResolution(0, 10), Engine::ArgumentFailure);
    EXPECT_THROW(Engine::Screen::SetResolution(10, -5), Engine::ArgumentFailure);
    // The refused calls changed nothing: the width is still the 320 set before them.
    EXPECT_EQ(Engine::Screen::width(), 320);
    // Gives up the game's size, so the width is again the 640 of the window.
    Engine::Screen::ResetResolution();
    EXPECT_EQ(Engine::Screen::width(), 640);
    EXPECT_EQ(Engine::Screen::dpi(), DeviceProfile::Current().dpi);
}

} // namespace
