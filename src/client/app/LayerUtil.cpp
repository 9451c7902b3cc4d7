/*
 * Turns a layer name into its number once, then writes that number down the object tree. The UI
 * switch is the same walk with one of two fixed names.
 */
#include "client/app/LayerUtil.h"

#include "base/Failure.h"
#include "scene/Layers.h"

namespace Velk
{
namespace
{
constexpr const char* kShown = "UI";
constexpr const char* kHidden = "UIInvisible";

void SetLayerNumber(Engine::SceneObject& object, int layer, bool child)
{
    object.SetLayer(layer);
    if (!child)
        return;
    for (std::size_t at = 0; at < object.childCount(); ++at)
        SetLayerNumber(object.child(at), layer, true);
}
} // namespace

void LayerUtil::SetLayer(Engine::SceneObject* object, const std::string& layer, bool child)
{
    if (!object)
        return;
    const int number = Engine::Layers::NameToLayer(layer);
    // Thrown before the walk starts, so an unknown name leaves the whole subtree on its old
    // layers.
    if (number < 0)
        throw Engine::ArgumentFailure("there is no layer named '" + layer + "'");
    SetLayerNumber(*object, number, child);
}

void LayerUtil::SetUIInvisible(Engine::Transform* transform, bool invisible)
{
    if (transform)
        SetLayer(&transform->sceneObject(), invisible ? kHidden : kShown, true);
}

bool LayerUtil::IsUIInvisible(Engine::Transform* transform)
{
    // Looks at the transform's own object only; layers set on its children do not count.
    return transform && transform->sceneObject().layer() == Engine::Layers::NameToLayer(kHidden);
}

} // namespace Velk
