/*
 * Keeps the enabled raycasters as handles in one service-held list: enabling appends, disabling
 * removes, and both drop entries whose raycaster is gone.
 */
#include "ui/BaseRaycaster.h"

#include "base/Services.h"
#include "scene/SceneObject.h"

#include <algorithm>

namespace Engine
{
namespace
{
struct RaycasterList
{
    std::vector<Handle<BaseRaycaster>> raycasters;
};
} // namespace

bool RaycastResult::isValid() const
{
    return gameObject && module;
}

BaseRaycaster* BaseRaycaster::rootRaycaster() const
{
    auto* root = const_cast<BaseRaycaster*>(this);
    // There is no early exit: a raycaster found higher up replaces the one before, so the
    // outermost wins.
    for (SceneObject* object = sceneObject().parent(); object; object = object->parent())
        if (auto* above = object->GetComponent<BaseRaycaster>())
            root = above;
    return root;
}

std::vector<BaseRaycaster*> BaseRaycaster::All()
{
    // A list of its own, so raycasters may be enabled or disabled while a caller goes through it.
    std::vector<BaseRaycaster*> live;
    for (const auto& raycaster : Service<RaycasterList>().raycasters)
        if (BaseRaycaster* target = raycaster.TryGet())
            live.push_back(target);
    return live;
}

void BaseRaycaster::OnEnable()
{
    auto& list = Service<RaycasterList>().raycasters;
    // Dead entries go first; appending at the end keeps the order of enabling.
    std::erase_if(list, [](const Handle<BaseRaycaster>& raycaster) { return !raycaster; });
    list.emplace_back(this);
}

void BaseRaycaster::OnDisable()
{
    auto& list = Service<RaycasterList>().raycasters;
    const Handle<BaseRaycaster> self(this);
    std::erase_if(list, [&](const Handle<BaseRaycaster>& raycaster) { return raycaster == self || !raycaster; });
}

} // namespace Engine
