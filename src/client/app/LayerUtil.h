#pragma once

#include "scene/SceneObject.h"
#include "scene/Transform.h"

#include <string>

namespace Velk
{

/// Render layers over whole subtrees, and the switch of a view's contents between the layers "UI" (drawn) and
/// "UIInvisible" (kept, not drawn). A missing object or transform is quietly nothing. Main thread only.
class LayerUtil
{
public:
    /// Gives the object the layer of that name, and with `child` every object below it too.
    static void SetLayer(Engine::SceneObject* object, const std::string& layer, bool child = true);
    static void SetUIInvisible(Engine::Transform* transform, bool invisible);
    /// The switch for every direct child of every active view root in the loaded scenes.
    static void SetUIInvisibleAll(bool invisible);
    static bool IsUIInvisible(Engine::Transform* transform);
};

} // namespace Velk
