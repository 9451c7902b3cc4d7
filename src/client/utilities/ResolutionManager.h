#pragma once

#include "base/Ref.h"

#include <array>
#include <string>
#include <utility>

namespace Engine
{
class SceneObject;
}

/// Chooses the render resolution on a phone. The graphics processor is put into one of three tiers (weak,
/// middle, strong) by its vendor and the model number in its name; the tier picks a level (2 low, 1 common,
/// 0 high), and the level a render size that keeps the screen's aspect ratio. The level applied last is kept in
/// the preference "zorbel.resolution", and at later starts that stored level wins over the tier, so a level the
/// scripts chose stays. It also keeps the native screen size and the diagonal in inches, and the quit request
/// that the entry component turns into the exit dialog.
///
/// Scripts see the class under its plain name and may make further instances; each works on itself, but the
/// diagonal always comes from the shared instance's native size. Main thread only.
class ResolutionManager
{
public:
    ResolutionManager();

    /// The shared instance, made at first use; scripts may replace it, also with nil, which leaves the diagonal 0
    /// and the quit request unheard until they set one again.
    static const Engine::Ref<ResolutionManager>& instance();
    static void SetInstance(Engine::Ref<ResolutionManager> manager);

    /// On a phone: takes the native size at the first call, then applies the stored level or the tier's level
    /// and computes the diagonal. Elsewhere it only notes the device type.
    void SetResolution();
    /// 0 weak, 1 middle, 2 strong.
    int gpuCheck() const;
    /// Stores `type` as the level and applies it: 0 high, 1 common, 2 low, any other the native size.
    void setDesignContentScale(int type);
    /// The object's world corners as {bottom-left x / A, top-right x / A, bottom-left y, top-right y}, where A
    /// is the screen's width over its height.
    static std::array<float, 4> GetCorners(const Engine::SceneObject& object);

    int orgWidth() const { return orgScaleWidth; }
    int orgHeight() const { return orgscaleHeight; }

    int orgScaleWidth = 0;
    int orgscaleHeight = 0;
    int protoWidth = 0;
    int protoHeight = 0;
    int renderType = 0;
    bool isInit = false;
    int badWidth = 960;
    int deviceType = 0;
    float phySize = 0.0f;
    bool needQuit = false;
    bool canSelectLocation = true;

    /// The preference that keeps the level.
    static constexpr const char* kLevelKey = "zorbel.resolution";

private:
    void SetDeviceType();
    void TakeNativeSize();
    void autoResolution();
    void screenPhySize();
    void setHightScaleOrg();
    std::pair<float, float> getHighScreenList() const;
    std::pair<float, float> getCommonScreenList() const;
    void Apply(int width, int height) const;
};
