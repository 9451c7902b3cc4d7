/*
 * Registers a group of independent utility classes for scripts, one bind function each. Classes
 * derived from Engine::Component get no constructor here, while most of the plain ones can be
 * created from a script. Several managers also offer an instance property with a getter and a
 * setter, so a script can both read and replace the shared object.
 */
#include "client/bindings/BindCustom.h"
#include "client/utilities/CaptureScreenUtil.h"
#include "client/utilities/ColorManager.h"
#include "client/utilities/CueSheetHelper.h"
#include "client/utilities/DateUtil.h"
#include "client/utilities/GetUrlContent.h"
#include "client/utilities/LaunchMusic.h"
#include "client/utilities/PkgCollector.h"
#include "client/utilities/ResolutionManager.h"
#include "client/utilities/ShakeEffect.h"
#include "client/utilities/VideoManager.h"
#include "device/CueSheet.h"
#include "device/CueSource.h"
#include "lua/Class.h"
#include "scene/SceneObject.h"

#include <vector>

namespace Velk::Bindings
{
namespace
{
/// Scripts call it on an instance and get a host array of four numbers.
std::vector<float> Corners(const ResolutionManager&, const Engine::SceneObject& object)
{
    // GetCorners is static, so the unnamed manager parameter goes unused. It is there only to fill
    // the instance slot of a script's method call.
    const auto corners = ResolutionManager::GetCorners(object);
    // Copies the corners into a vector in their original order, which gives the script a list of
    // its own that later layout changes do not touch.
    return {corners.begin(), corners.end()};
}
} // namespace

void BindResolutionManager(Engine::Lua::State& state)
{
    using R = ResolutionManager;
    // GetCorners is bound to the local wrapper so that it can be called on an instance like the
    // other methods. Apart from instance, the properties are bound by a single member with no
    // separate setter.
    Engine::Lua::Class<R>(state, "ResolutionManager")
        .Constructor<>()
        .Method("SetResolution", &R::SetResolution)
        .Method("gpuCheck", &R::gpuCheck)
        .Method("setDesignContentScale", &R::setDesignContentScale)
        .Method("GetCorners", Engine::Lua::Extension(&Corners))
        .Property("instance", &R::instance, &R::SetInstance)
        .Property("protoWidth", &R::protoWidth)
        .Property("protoHeight", &R::protoHeight)
        .Property("renderType", &R::renderType)
        .Property("deviceType", &R::deviceType)
        .Property("phySize", &R::phySize)
        .Property("needQuit", &R::needQuit)
        .Property("canSelectLocation", &R::canSelectLocation)
        .Property("orgWidth", &R::orgWidth)
        .Property("orgHeight", &R::orgHeight);
}

void BindCaptureScreenUtil(Engine::Lua::State& state)
{
    // Naming Engine::Component as the base makes the class known to scripts as a component. No
    // constructor is bound.
    Engine::Lua::Class<CaptureScreenUtil, Engine::Component>(state, "CaptureScreenUtil")
        .Method("CaptureScreenshot", &CaptureScreenUtil::CaptureScreenshot)
        .Method("GetScreenshotPath", &CaptureScreenUtil::GetScreenshotPath);
}

void BindColorManager(Engine::Lua::State& state)
{
    // Both methods are called on a manager that the script can create itself through the default
    // constructor.
    Engine::Lua::Class<ColorManager>(state, "ColorManager")
        .Constructor<>()
        .Method("SetOutLineColor", &ColorManager::SetOutLineColor)
        .Method("SetImageColor", &ColorManager::SetImageColor);
}

void BindCueSheetHelper(Engine::Lua::State& state)
{
    // Binds one method and no constructor, so this registration gives scripts no way to create a
    // helper.
    Engine::Lua::Class<CueSheetHelper>(state, "CueSheetHelper")
        .Method("AddCueSheetAsync", &CueSheetHelper::AddCueSheetAsync);
}

void BindDateUtil(Engine::Lua::State& state)
{
    // Like CueSheetHelper, it has no constructor and no base class; DaysInMonth is the one name it
    // offers.
    Engine::Lua::Class<DateUtil>(state, "DateUtil").Method("DaysInMonth", &DateUtil::DaysInMonth);
}

void BindPkgCollector(Engine::Lua::State& state)
{
    // A script can own several collectors, since the default constructor is bound and no shared
    // instance is offered.
    Engine::Lua::Class<PkgCollector>(state, "PkgCollector")
        .Constructor<>()
        .Method("Collect", &PkgCollector::Collect)
        .Method("Clear", &PkgCollector::Clear);
}

void BindGetUrlContent(Engine::Lua::State& state)
{
    // InitializeTransition and GetWebRequest are bound separately, so calling one from a script
    // does not imply the other.
    Engine::Lua::Class<GetUrlContent>(state, "GetUrlContent")
        .Constructor<>()
        .Method("InitializeTransition", &GetUrlContent::InitializeTransition)
        .Method("GetWebRequest", &GetUrlContent::GetWebRequest);
}

void BindLaunchMusic(Engine::Lua::State& state)
{
    // The script names m_AudioSrc and m_AudioRoot repeat the C++ member names exactly. Renaming a
    // string here breaks scripts that use it, even though the C++ code still builds.
    Engine::Lua::Class<LaunchMusic, Engine::Component>(state, "LaunchMusic")
        .Method("PlayMusic", &LaunchMusic::PlayMusic)
        .Method("StopMusic", &LaunchMusic::StopMusic)
        .Property("m_AudioSrc", &LaunchMusic::m_AudioSrc)
        .Property("m_AudioRoot", &LaunchMusic::m_AudioRoot)
        .Property("instance", &LaunchMusic::instance, &LaunchMusic::SetInstance);
}

void BindShakeEffect(Engine::Lua::State& state)
{
    Engine::Lua::Class<ShakeEffect, Engine::Component>(state, "ShakeEffect").Method("Shake", &ShakeEffect::Shake);
}

void BindVideoManager(Engine::Lua::State& state)
{
    // Construction goes through VideoManager::Create and not a default constructor, so a manager
    // made by a script is set up by the same factory. The name and overFunc are bound by one
    // member each; instance has its own setter.
    Engine::Lua::Class<VideoManager>(state, "VideoManager")
        .Constructor(&VideoManager::Create)
        .Method("PlayVideo", &VideoManager::PlayVideo)
        .Method("FinishVideo", &VideoManager::FinishVideo)
        .Property("instance", &VideoManager::instance, &VideoManager::SetInstance)
        .Property("videoName", &VideoManager::videoName)
        .Property("overFunc", &VideoManager::overFunc);
}

} // namespace Velk::Bindings
