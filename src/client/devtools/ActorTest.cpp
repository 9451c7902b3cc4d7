/*
 * Spawns the templates named in `uis` and `actors` after placing the camera, and remembers each
 * object by handle in `mGoList`. Both create calls append to that list, `Destroy` empties it, and
 * `created` skips handles whose objects have ended. `CreateSync` has filled the list when it
 * returns, while `CreateAsync` fills it from load callbacks, which may still add objects after a
 * `Destroy`.
 */
#include "client/devtools/ActorTest.h"

#include "base/Services.h"
#include "client/assets/Assets.h"
#include "render/Camera.h"
#include "scene/Template.h"
#include "scene/Transform.h"
#include "scene/World.h"

namespace Optimize
{
namespace
{
struct TesterState
{
    ActorTest tester;
};

/// "Character/Hero/Hero_0_high.prefab" for the character "Hero".
std::string CharacterPath(const std::string& name)
{
    return "Character/" + name + "/" + name + "_0_high.prefab";
}
} // namespace

ActorTest& ActorTest::tester()
{
    return Engine::Service<TesterState>().tester;
}

void ActorTest::EnsureCamera()
{
    Engine::SceneObject* camera = Engine::SceneObject::Find("Camera");
    if (!camera)
    {
        camera = &Engine::SceneObject::Create("Camera");
        camera->AddComponent<Engine::Camera>();
    }
    // A camera that was found is moved as well, and `Destroy` leaves it because it never enters
    // `mGoList`. The position is set first since the aim depends on it: from (0, 2, 2) to (0, 1,
    // 0) looks one unit down over two along z.
    camera->transform().SetPosition({0, 2, 2});
    camera->transform().LookAt({0, 1, 0});
}

void ActorTest::CreateSync()
{
    EnsureCamera();
    for (const std::string& name : uis)
        if (Engine::SceneObject* made = Assets::InstantiateTemplate("UI/Prefabs/Lua/" + name + ".prefab"))
            mGoList.emplace_back(made);
}

void ActorTest::CreateAsync()
{
    EnsureCamera();
    for (const std::string& name : actors)
        Assets::LoadAssetAsync(CharacterPath(name), typeid(Engine::Template),
                               [](const Engine::Ref<Engine::Asset>& asset)
                               {
                                   // Null for a missing asset or one of another type; that name
                                   // then adds nothing.
                                   const auto stored = std::dynamic_pointer_cast<Engine::Template>(asset);
                                   if (!stored)
                                       return;
                                   if (Engine::SceneObject* made = Assets::InstantiateTemplate(stored))
                                       tester().mGoList.emplace_back(made);
                               });
}

void ActorTest::Destroy()
{
    // The list is emptied before the first object ends, so a repeated call finds nothing left to
    // destroy.
    for (const Engine::Handle<Engine::SceneObject>& object : std::exchange(mGoList, {}))
        if (Engine::SceneObject* alive = object.TryGet())
            Engine::Destroy(alive);
}

std::vector<Engine::SceneObject*> ActorTest::created() const
{
    std::vector<Engine::SceneObject*> alive;
    for (const Engine::Handle<Engine::SceneObject>& object : mGoList)
        if (Engine::SceneObject* target = object.TryGet())
            alive.push_back(target);
    return alive;
}

} // namespace Optimize
