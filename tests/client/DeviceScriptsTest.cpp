#include "ClientFixture.h"
#include "device/Preferences.h"

namespace
{
class DeviceScripts : public Testing::ClientFixture
{
protected:
    DeviceScripts() { StartScripts(); }
};
} // namespace

TEST_F(DeviceScripts, PreferencesKeepTheirKindsAndAnswerTheGivenFallback)
{
    Lua(R"lua(
        local prefs = Engine.Preferences
        prefs.SetString("UILang", "zh-cn")
        prefs.SetInt("zorbel.resolution", 2)
        prefs.SetFloat("volume", 0.5)
        prefs.Save()
        result = table.concat({ prefs.GetString("UILang"), prefs.GetInt("zorbel.resolution"),
            prefs.GetFloat("volume"), prefs.GetInt("missing", 7), prefs.GetString("missing", "none"),
            tostring(prefs.HasKey("volume")) }, " ")
        prefs.DeleteKey("volume")
        gone = tostring(prefs.HasKey("volume"))
    )lua");
    EXPECT_EQ(Eval("result"), "zh-cn 2 0.5 7 none true");
    EXPECT_EQ(Eval("gone"), "false");
    EXPECT_EQ(Engine::Preferences::GetString("UILang"), "zh-cn");
    EXPECT_NE(ErrorOf("Engine.Preferences.SetInt('x', 'not a number')"), "<no error>");
}

TEST_F(DeviceScripts, TheScreenHasARenderResolutionApartFromTheWindow)
{
    Lua("Engine.Screen.SetResolution(320, 180)");
    EXPECT_EQ(Eval("Engine.Screen.width .. 'x' .. Engine.Screen.height"), "320x180");
    Lua("Engine.Screen.ResetResolution()");
    EXPECT_NE(Eval("Engine.Screen.width"), "320");
}
