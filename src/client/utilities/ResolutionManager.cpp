/*
 * Picks a render size on phones and hands it to the screen. SetResolution fixes the native size,
 * then autoResolution takes a level from the preference or, failing that, from gpuCheck, and
 * setDesignContentScale turns the level into a size that Apply fits to the native aspect ratio.
 * The proto fields hold the native size as the base of later choices, so they must be filled
 * before a level is applied. The diagonal comes last, worked out from the shared instance.
 */
#include "client/utilities/ResolutionManager.h"

#include "base/Failure.h"
#include "base/Services.h"
#include "device/DeviceProfile.h"
#include "device/Preferences.h"
#include "device/Screen.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
struct Shared
{
    Engine::Ref<ResolutionManager> manager = Engine::MakeRef<ResolutionManager>();
};

Shared& TheShared()
{
    return Engine::Service<Shared>();
}

/// x * 9 / 16 in integer division, for any int: scripts may set the native size to anything.
int NineSixteenths(int x)
{
    // The product is formed in 64 bits, since x * 9 leaves the int range above 238609294. The
    // division truncates: 1000 gives 562.
    return static_cast<int>(static_cast<long long>(x) * 9 / 16);
}

/// floor(value) as an int, held at the ends of the int range, so that an absurd size stays defined and the screen
/// can refuse it.
int FloorToInt(float value)
{
    const float floored = std::floor(value);
    // Written as negated comparisons so that NaN, which fails every ordered comparison, ends at
    // INT_MIN instead of reaching the cast.
    if (!(floored >= static_cast<float>(INT_MIN)))
        return INT_MIN;
    // INT_MAX becomes 2147483648 as a float, so the value has to be strictly below it for the cast
    // to be defined.
    if (!(floored < static_cast<float>(INT_MAX)))
        return INT_MAX;
    return static_cast<int>(floored);
}

bool OnPhone()
{
    const std::string& platform = Engine::DeviceProfile::Current().platform;
    return platform == "Android" || platform == "IPhonePlayer";
}
} // namespace

ResolutionManager::ResolutionManager() = default;

const Engine::Ref<ResolutionManager>& ResolutionManager::instance()
{
    return TheShared().manager;
}

void ResolutionManager::SetInstance(Engine::Ref<ResolutionManager> manager)
{
    TheShared().manager = std::move(manager);
}

void ResolutionManager::SetResolution()
{
    SetDeviceType();
    if (!OnPhone())
        return;
    // Later calls go back to the size taken first instead of asking the screen again, which may by
    // then have a level applied.
    if (isInit)
    {
        orgScaleWidth = protoWidth;
        orgscaleHeight = protoHeight;
    }
    else
        TakeNativeSize();
    autoResolution();
    screenPhySize();
}

void ResolutionManager::SetDeviceType()
{
    const std::string& platform = Engine::DeviceProfile::Current().platform;
    if (platform == "Android")
        deviceType = 2;
    else if (platform == "IPhonePlayer" || platform == "OSXEditor" || platform == "OSXPlayer")
        deviceType = 1;
    else if (platform == "WindowsEditor" || platform == "WindowsPlayer")
        deviceType = 3;
    else
        deviceType = 0;
}

// The size the screen has before any level is applied; every later level is chosen from it.
void ResolutionManager::TakeNativeSize()
{
    protoWidth = orgScaleWidth = Engine::Screen::width();
    protoHeight = orgscaleHeight = Engine::Screen::height();
    isInit = true;
}

void ResolutionManager::autoResolution()
{
    if (Engine::Preferences::HasKey(kLevelKey))
    {
        // Any other stored value leaves the resolution as it is, and stays stored.
        const int level = Engine::Preferences::GetInt(kLevelKey, -1);
        if (level >= 0 && level <= 2)
            setDesignContentScale(level);
        return;
    }
    // Indexed by tier, weak to strong: tier 0 takes level 2 and tier 2 takes level 0, so gpuCheck
    // must stay within 0..2. setDesignContentScale stores the level, so the next call finds the
    // key and skips the tier.
    static constexpr int kLevelOfTier[] = {2, 1, 0};
    setDesignContentScale(kLevelOfTier[gpuCheck()]);
}

void ResolutionManager::screenPhySize()
{
    const ResolutionManager* shared = instance().get();
    const float dpi = Engine::Screen::dpi();
    if (!shared || !(dpi > 0.0f) || !std::isfinite(dpi))
    {
        phySize = 0.0f;
        return;
    }
    // A native size of 1920 x 1080 at 400 dpi gives 4.8 by 2.7 inches, so a diagonal of about 5.5.
    const float across = static_cast<float>(shared->protoWidth) / dpi;
    const float down = static_cast<float>(shared->protoHeight) / dpi;
    phySize = std::sqrt(across * across + down * down);
}

void ResolutionManager::setDesignContentScale(int type)
{
    Engine::Preferences::SetInt(kLevelKey, type);
    renderType = type;
    // Scripts may pick a level before the first SetResolution: the native size is still unknown then.
    if (!isInit)
        TakeNativeSize();
    const int nativeWidth = protoWidth;
    const int nativeHeight = protoHeight;
    switch (type)
    {
    case 0:
        setHightScaleOrg();
        return;
    case 1:
    {
        const auto [width, height] = getCommonScreenList();
        Apply(static_cast<int>(width), static_cast<int>(height));
        return;
    }
    case 2:
    {
        // Half the native width, but not below `badWidth` unless the screen itself is narrower:
        // with 960, native 1920 gives 960, 1280 gives 640 raised to 960, and 800 stays 800.
        int width = static_cast<int>(static_cast<double>(nativeWidth) * 0.5);
        const int floor = std::min(badWidth, nativeWidth);
        if (width < floor)
            width = floor;
        Apply(width, NineSixteenths(width));
        return;
    }
    default:
        Apply(nativeWidth, nativeHeight);
    }
}

void ResolutionManager::setHightScaleOrg()
{
    const auto [width, height] = getHighScreenList();
    Apply(static_cast<int>(width), static_cast<int>(height));
}

std::pair<float, float> ResolutionManager::getHighScreenList() const
{
    const int x = orgScaleWidth;
    if (x >= 1920)
        return {1920.0f, 1080.0f};
    if (x >= 1440)
        return {1440.0f, 810.0f};
    if (x >= 1280)
        return {1280.0f, 720.0f};
    if (x >= 1024)
        return {1024.0f, 576.0f};
    return {static_cast<float>(x), static_cast<float>(NineSixteenths(x))};
}

std::pair<float, float> ResolutionManager::getCommonScreenList() const
{
    // One step below the high list from 1280 up; from 1024 to 1279 both give 1024 x 576, and
    // narrower screens keep their own width in both.
    const int x = orgScaleWidth;
    if (x >= 1920)
        return {1440.0f, 810.0f};
    if (x >= 1440)
        return {1280.0f, 720.0f};
    if (x >= 1024)
        return {1024.0f, 576.0f};
    return {static_cast<float>(x), static_cast<float>(NineSixteenths(x))};
}

// Widens or heightens the chosen size to the native aspect ratio, so the picture is never stretched.
void ResolutionManager::Apply(int width, int height) const
{
    if (protoWidth <= 0 || protoHeight <= 0 || width <= 0 || height <= 0)
        return;
    const float ratio = static_cast<float>(protoWidth) / static_cast<float>(protoHeight);
    const float chosen = static_cast<float>(width) / static_cast<float>(height);
    // One side grows and the other stays. On a 2160 x 1080 screen, 1440 x 810 is too narrow for
    // the ratio 2 and becomes 1620 x 810; on 2160 x 1440, 1920 x 1080 becomes 1920 x 1280.
    if (chosen < ratio)
        width = FloorToInt(ratio * static_cast<float>(height));
    else if (chosen > ratio)
        height = FloorToInt(static_cast<float>(width) / ratio);
    Engine::Screen::SetResolution(width, height);
}

std::array<float, 4> ResolutionManager::GetCorners(const Engine::SceneObject& object)
{
    const Engine::RectTransform* rect = object.rectTransform();
    if (!rect)
        throw Engine::ArgumentFailure("ResolutionManager.GetCorners: " + object.name() + " has no RectTransform");
    glm::vec3 corners[4];
    rect->GetWorldCorners(corners);
    const float aspect = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    return {corners[0].x / aspect, corners[2].x / aspect, corners[0].y, corners[2].y};
}
