#include "client/bindings/BindCustom.h"
#include "client/utilities/ResolutionManager.h"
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
    const auto corners = ResolutionManager::GetCorners(object);
    return {corners.begin(), corners.end()};
}
} // namespace

void BindResolutionManager(Engine::Lua::State& state)
{
    using R = ResolutionManager;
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

} // namespace Velk::Bindings
