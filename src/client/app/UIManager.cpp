/*
 * Finds the view root on "Canvas" once and keeps a handle to it; root() may give null, where
 * Root() throws.
 */
#include "client/app/UIManager.h"

#include "base/Failure.h"
#include "base/Services.h"
#include "scene/SceneObject.h"

namespace Zorbel
{
namespace
{
struct Facade
{
    Engine::Handle<Velk::UIViewRoot> root;

    // A first use before the canvas exists leaves the handle empty for later calls as well.
    Facade()
    {
        if (Engine::SceneObject* canvas = Engine::SceneObject::Find("Canvas"))
            root = canvas->GetComponent<Velk::UIViewRoot>();
    }
};
} // namespace

Velk::UIViewRoot* UIManager::root()
{
    return Engine::Service<Facade>().root.TryGet();
}

Velk::UIViewRoot& UIManager::Root()
{
    Velk::UIViewRoot* found = root();
    if (!found)
        throw Engine::NullReferenceFailure("UIManager: there was no view root on a scene object \"Canvas\"");
    return *found;
}

} // namespace Zorbel
