// The switch of every view root's contents at once.
#include "client/app/LayerUtil.h"
#include "client/ui/views/UIViewRoot.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"

#include <vector>

namespace Velk
{
namespace
{
void CollectRoots(Engine::SceneObject& object, std::vector<Engine::Handle<UIViewRoot>>& roots)
{
    // Nothing below an inactive object can be active in the hierarchy, so the walk ends here.
    if (!object.activeInHierarchy())
        return;
    if (auto* root = object.GetComponent<UIViewRoot>(); root && root->isActiveAndEnabled())
        roots.emplace_back(root);
    // Goes on below a root that was just collected, so nested roots are found too.
    for (std::size_t at = 0; at < object.childCount(); ++at)
        CollectRoots(object.child(at), roots);
}
} // namespace

void LayerUtil::SetUIInvisibleAll(bool invisible)
{
    // Roots are collected first and switched afterwards; the handles let the second loop pass over
    // one that has gone by then.
    std::vector<Engine::Handle<UIViewRoot>> roots;
    for (int at = 0; at < Engine::SceneManager::sceneCount(); ++at)
        for (Engine::SceneObject* object : Engine::SceneManager::GetSceneAt(at).GetRootObjects())
            CollectRoots(*object, roots);
    for (const auto& handle : roots)
        if (UIViewRoot* root = handle.TryGet())
            for (int at = 0; at < root->transform().childCount(); ++at)
                SetUIInvisible(&root->transform().GetChild(at), invisible);
}

} // namespace Velk
