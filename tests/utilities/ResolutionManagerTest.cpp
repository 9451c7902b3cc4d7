/*
 * Checks how a native screen size, a graphics processor and a stored level turn into the
 * resolution the game draws at. `Phone` puts a device into the global profile and screen and
 * forgets the stored level; a manager's SetResolution or setDesignContentScale then settles the
 * level and sets the screen, and `Applied` reads the outcome. Profile, screen, preferences and the
 * shared manager outlive a single manager, so tests begin with `Phone` and reset the screen where
 * an earlier result could mask a later one. Level 0 asks for the largest picture, level 2 for the
 * smallest.
 */
#include "client/utilities/ResolutionManager.h"

#include "client/ClientFixture.h"
#include "device/DeviceProfile.h"
#include "device/Preferences.h"
#include "device/Screen.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"

#include <cmath>
#include <string>

namespace Testing
{
namespace
{
class ResolutionTest : public ClientFixture
{
protected:
    // Written while the data folder still exists.
    void TearDown() override { Engine::Preferences::Save(); }

    /// A phone of that native size and graphics processor; no level stored yet.
    static void Phone(int width, int height, const std::string& vendor = "Qualcomm",
                      const std::string& name = "Adreno (TM) 640", float dpi = 440.0f)
    {
        // Starts from a fresh profile, so nothing of an earlier device remains. Deleting the level
        // below makes the next SetResolution ask the graphics processor again.
        Engine::DeviceProfile profile;
        profile.platform = "Android";
        profile.graphicsDeviceVendor = vendor;
        profile.graphicsDeviceName = name;
        profile.dpi = dpi;
        Engine::DeviceProfile::Set(profile);
        Engine::Screen::ResetResolution();
        Engine::Screen::SetFallbackSize({width, height});
        Engine::Preferences::DeleteKey(ResolutionManager::kLevelKey);
    }

    static std::string Applied()
    {
        return std::to_string(Engine::Screen::width()) + "x" + std::to_string(Engine::Screen::height());
    }
};

TEST_F(ResolutionTest, EachLevelKeepsTheNativeAspectRatio)
{
    struct Case
    {
        int width, height, level;
        const char* applied;
    };
    // Level 0 is not always the native size: 2560x1600 comes down to 1920x1200. Small screens are
    // not enlarged, so 800x480 stays as it is at all three levels. The ratio holds to within a
    // pixel: 1425 * 1080 / 2340 is 657.7, applied as 658. The last row has a level outside 0 to 2
    // and keeps the native size.
    const Case cases[] = {
        {2400, 1080, 0, "2400x1080"}, {2400, 1080, 1, "1800x810"}, {2400, 1080, 2, "1500x675"},
        {2340, 1080, 1, "1755x810"},  {2340, 1080, 2, "1425x658"}, {1920, 1080, 0, "1920x1080"},
        {1920, 1080, 1, "1440x810"},  {1920, 1080, 2, "960x540"},  {1280, 720, 0, "1280x720"},
        {1280, 720, 1, "1024x576"},   {1280, 720, 2, "960x540"},   {800, 480, 0, "800x480"},
        {800, 480, 1, "800x480"},     {800, 480, 2, "800x480"},    {2560, 1600, 0, "1920x1200"},
        {2560, 1600, 1, "1440x900"},  {2560, 1600, 2, "1280x800"}, {3200, 1440, 2, "2000x900"},
        {1080, 2400, 0, "1024x2275"}, {1080, 2400, 2, "960x2133"}, {1920, 1080, 7, "1920x1080"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " level " + std::to_string(c.level));
        Phone(c.width, c.height);
        Engine::Preferences::SetInt(ResolutionManager::kLevelKey, c.level);
        ResolutionManager manager;
        manager.SetResolution();
        EXPECT_EQ(Engine::Preferences::GetInt(ResolutionManager::kLevelKey), c.level);
        EXPECT_EQ(Applied(), c.applied);
        EXPECT_EQ(manager.protoWidth, c.width);
        EXPECT_EQ(manager.protoHeight, c.height);
        EXPECT_EQ(manager.deviceType, 2);
    }
}

TEST_F(ResolutionTest, TheGraphicsProcessorPicksTheFirstLevel)
{
    struct Case
    {
        const char* vendor;
        const char* name;
        int tier;
    };
    // What a number is worth depends on the vendor: 540, 506 and 308 give Adreno tiers 2, 1 and 0,
    // while 9999 gives Broadcom 0 and Intel 1. A name without digits still gets a tier, and a
    // number too long for an int must not wrap to a low one. `NVIDIA T1` and `NVIDIA K1` share the
    // name `Tegra`, so there the vendor text decides.
    const Case cases[] = {
        {"ARM", "Mali-G76 MP10", 2},
        {"ARM", "Mali-G52", 1},
        {"ARM", "Mali-G", 1},
        {"ARM", "Mali-T830", 1},
        {"ARM", "Mali-T720", 0},
        {"ARM", "Mali-400 MP", 0},
        {"ARM", "Mali-450 MP", 0},
        {"ARM", "Mali-880", 2},
        {"Qualcomm", "Adreno (TM) 540", 2},
        {"Qualcomm", "Adreno (TM) 506", 1},
        {"Qualcomm", "Adreno (TM) 308", 0},
        {"Qualcomm", "Adreno (TM)", 0},
        {"Imagination Technologies", "PowerVR Rogue GE8320", 2},
        {"Imagination Technologies", "PowerVR Rogue G6300", 1},
        {"Imagination Technologies", "PowerVR SGX 544MP", 0},
        // The first run of digits decides, even when it belongs to a word before the model.
        {"Qualcomm", "X2 Adreno (TM) 640", 0},
        {"NVIDIA Corporation", "GeForce 4", 2},
        {"NVIDIA Corporation", "Tegra 2", 1},
        {"NVIDIA T1", "Tegra", 2},
        {"NVIDIA K1", "Tegra", 1},
        {"Apple Computer, Inc.", "A10", 2},
        {"Apple", "A9", 1},
        {"Apple", "A7", 0},
        {"Vivante Corporation", "GC7000UL", 1},
        {"Vivante Corporation", "GC4000", 0},
        {"Broadcom", "VideoCore 9999", 0},
        {"Immersion", "Chip 17", 1},
        {"Intel", "Iris 9999", 1},
        {"Qualcomm", "Adreno 99999999999999999999", 2},
    };
    // Tier and level run in opposite directions: tier 2 gets level 0, the largest picture, and
    // tier 0 gets level 2.
    static constexpr int kLevelOfTier[] = {2, 1, 0};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.vendor) + " / " + c.name);
        Phone(1920, 1080, c.vendor, c.name);
        ResolutionManager manager;
        EXPECT_EQ(manager.gpuCheck(), c.tier);
        manager.SetResolution();
        EXPECT_EQ(manager.renderType, kLevelOfTier[c.tier]);
        // The default of -1 tells a level that was never stored from a stored 0.
        EXPECT_EQ(Engine::Preferences::GetInt(ResolutionManager::kLevelKey, -1), kLevelOfTier[c.tier]);
    }
}

TEST_F(ResolutionTest, TheStoredLevelWinsAtLaterStartsAndAnUnknownOneLeavesTheScreenAlone)
{
    Phone(2400, 1080, "ARM", "Mali-T720");
    ResolutionManager first;
    first.SetResolution();
    EXPECT_EQ(Applied(), "1500x675");
    // A later start on the same phone: the graphics test is not asked again.
    Engine::DeviceProfile profile = Engine::DeviceProfile::Current();
    // Mali-G76 would give level 0 and 2400x1080, so 1500x675 below shows that the stored level 2
    // was used.
    profile.graphicsDeviceName = "Mali-G76";
    Engine::DeviceProfile::Set(profile);
    // Clears the size set by `first`; otherwise the check below would pass even if `later` did
    // nothing.
    Engine::Screen::ResetResolution();
    ResolutionManager later;
    later.SetResolution();
    EXPECT_EQ(Applied(), "1500x675");

    // A script's choice holds at once and for the next start; calling again never shrinks the native size.
    later.setDesignContentScale(1);
    later.SetResolution();
    EXPECT_EQ(Applied(), "1800x810");
    EXPECT_EQ(later.orgWidth(), 2400);

    // 5 is no known level: the screen gets no resolution of its own and the stored value is not
    // replaced, yet the diagonal is still measured, about 2632 pixels / 440 dpi = 5.98 inches.
    Engine::Preferences::SetInt(ResolutionManager::kLevelKey, 5);
    Engine::Screen::ResetResolution();
    ResolutionManager& unknown = *ResolutionManager::instance();
    unknown.SetResolution();
    EXPECT_FALSE(Engine::Screen::hasOwnResolution());
    EXPECT_EQ(Engine::Preferences::GetInt(ResolutionManager::kLevelKey), 5);
    EXPECT_GT(unknown.phySize, 5.0f);
}

TEST_F(ResolutionTest, ALevelChosenBeforeTheFirstSetResolutionStartsFromTheNativeSize)
{
    Phone(1920, 1080);
    ResolutionManager manager;
    // The manager has not read the native size yet, so this call must do so before it shrinks the
    // screen. Read afterwards, the native width would come out as 960 instead of 1920.
    manager.setDesignContentScale(2);
    EXPECT_TRUE(manager.isInit);
    EXPECT_EQ(Applied(), "960x540");
    manager.SetResolution();
    EXPECT_EQ(manager.protoWidth, 1920);
    EXPECT_EQ(Applied(), "960x540");
}

TEST_F(ResolutionTest, TheDiagonalComesFromTheSharedNativeSizeAndIsZeroWithoutDpi)
{
    struct Case
    {
        float dpi;
        float inches;
    };
    // The root of 2400 squared plus 1080 squared is about 2631.8, which at 440 dpi makes 5.98
    // inches. A dpi of zero or less must give 0, as dividing by it would yield infinity or a
    // negative length.
    for (const Case c :
         {Case{440.0f, std::sqrt(2400.0f * 2400.0f + 1080.0f * 1080.0f) / 440.0f}, Case{0.0f, 0.0f}, Case{-3.0f, 0.0f}})
    {
        SCOPED_TRACE(c.dpi);
        Phone(2400, 1080, "Qualcomm", "Adreno (TM) 640", c.dpi);
        ResolutionManager::SetInstance(Engine::MakeRef<ResolutionManager>());
        ResolutionManager& shared = *ResolutionManager::instance();
        shared.SetResolution();
        EXPECT_NEAR(shared.phySize, c.inches, 1e-4f);
        EXPECT_TRUE(std::isfinite(shared.phySize));
    }
    // Another instance measures with the shared one's size, here still unknown.
    Phone(1280, 720);
    ResolutionManager::SetInstance(Engine::MakeRef<ResolutionManager>());
    ResolutionManager other;
    // This phone would measure about 3.3 inches, 1280x720 at 440 dpi, but the new shared manager
    // has no size yet, so the result is 0.
    other.SetResolution();
    EXPECT_EQ(other.phySize, 0.0f);
}

TEST_F(ResolutionTest, OffAPhoneOnlyTheDeviceTypeIsNoted)
{
    struct Case
    {
        const char* platform;
        int deviceType;
    };
    for (const Case c : {Case{"WindowsPlayer", 3}, Case{"WindowsEditor", 3}, Case{"OSXEditor", 1}, Case{"OSXPlayer", 1},
                         Case{"LinuxPlayer", 0}})
    {
        SCOPED_TRACE(c.platform);
        Phone(1920, 1080);
        // Only the platform changes; the phone's size and graphics processor stay, so the platform
        // alone is what stops the manager.
        Engine::DeviceProfile profile = Engine::DeviceProfile::Current();
        profile.platform = c.platform;
        Engine::DeviceProfile::Set(profile);
        ResolutionManager manager;
        manager.SetResolution();
        EXPECT_EQ(manager.deviceType, c.deviceType);
        EXPECT_FALSE(manager.isInit);
        EXPECT_FALSE(Engine::Screen::hasOwnResolution());
        EXPECT_FALSE(Engine::Preferences::HasKey(ResolutionManager::kLevelKey));
    }
}

TEST_F(ResolutionTest, AbsurdNativeSizesFromScriptsNeverOverflowAndTheScreenRefusesWhatItCannotDraw)
{
    Phone(1920, 1080);
    StartScripts();
    // Initialises the shared manager first, so that the sizes assigned below are not replaced by
    // the real native size.
    Lua("manager = ResolutionManager.instance; manager:SetResolution()");
    struct Case
    {
        const char* width;
        const char* height;
        int level;
        const char* error;
    };
    // 2147483647 is the largest 32-bit int, so scaling one side by the other overflows in 32 bits.
    // The result must be a size the screen refuses, not a wrapped one that looks valid. The
    // negative width raises nothing and leaves the screen alone.
    const Case cases[] = {
        {"2147483647", "1080", 2, "not a size to draw at"},
        {"2147483647", "2147483647", 2, "not a size to draw at"},
        {"1080", "2147483647", 1, "not a size to draw at"},
        {"-2147483648", "1080", 0, "<no error>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.width) + "x" + c.height);
        Engine::Screen::ResetResolution();
        const std::string error =
            ErrorOf(std::string("manager.protoWidth, manager.protoHeight = ") + c.width + ", " + c.height +
                    "; manager:setDesignContentScale(" + std::to_string(c.level) + "); manager:SetResolution()");
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_FALSE(Engine::Screen::hasOwnResolution()) << "the screen keeps its own size";
    }
}

TEST_F(ResolutionTest, ScriptsUseTheSharedInstanceAndMakeTheirOwn)
{
    Phone(2400, 1080, "ARM", "Mali-G76 MP10");
    Engine::SceneObject& panel = Engine::SceneObject::Create("Panel");
    panel.UseRectTransform().SetSizeDelta({300.0f, 100.0f});
    StartScripts();
    Lua(R"(
        local shared = ResolutionManager.instance
        shared:SetResolution()
        level, wide, high = shared.renderType, shared.orgWidth, shared.protoHeight
        shared.needQuit = true
        corners = shared:GetCorners(Engine.SceneObject.Find("Panel"))
        mine = ResolutionManager()
        mine:setDesignContentScale(2)
    )");
    EXPECT_EQ(Eval("level .. ' ' .. wide .. ' ' .. high"), "0 2400 1080");
    EXPECT_TRUE(ResolutionManager::instance()->needQuit);
    EXPECT_EQ(Applied(), "1500x675");
    EXPECT_EQ(Eval("corners.Count"), "4");
    // The panel's x values, -150 and 150, are divided by this ratio of about 2.22, giving -67.5
    // and 67.5; the y values stay at -50 and 50. 2400x1080 has the same ratio, so the change of
    // level after GetCorners does not matter.
    const float aspect = 1500.0f / 675.0f;
    EXPECT_NEAR(std::stof(Eval("corners:getItem(0)")), -150.0f / aspect, 1e-3f);
    EXPECT_NEAR(std::stof(Eval("corners:getItem(1)")), 150.0f / aspect, 1e-3f);
    EXPECT_EQ(Eval("corners:getItem(2) .. ' ' .. corners:getItem(3)"), "-50.0 50.0");
    EXPECT_EQ(Eval("ResolutionManager.instance == mine"), "false");
    EXPECT_EQ(Eval("mine.renderType .. ' ' .. mine.protoWidth"), "2 2400");
    EXPECT_NE(ErrorOf("return mine.isInit"), "<no error>");
    // Assigning from Lua replaces the shared manager for C++ too, which then sees the level 2 of
    // `mine`.
    Lua("ResolutionManager.instance = mine");
    EXPECT_EQ(ResolutionManager::instance()->renderType, 2);
    EXPECT_EQ(Eval("ResolutionManager.instance == mine"), "true");
    EXPECT_NE(ErrorOf("ResolutionManager.instance.orgWidth = 3"), "<no error>");
}

} // namespace
} // namespace Testing
