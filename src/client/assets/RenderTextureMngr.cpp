/*
 * Lends out off-screen camera units that each film one actor into a texture. CreateRTUnit takes a
 * spare of the same size code or builds a new unit, attaches the actor and switches the unit on;
 * DestroyRTUnit reverses this and keeps the unit as a spare. A unit held by the manager is in
 * either mUsedList or mUnusedList, and moving between them is what marks it as lent. Units reach
 * their scene objects through handles, since those objects may be destroyed from outside. Init
 * must come before the first unit, and Fini tears everything down.
 */
#include "client/assets/RenderTextureMngr.h"

#include "base/Log.h"
#include "client/assets/RTActor.h"
#include "render/Camera.h"
#include "render/RenderTexture.h"
#include "scene/Layers.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"
#include "scene/World.h"

#include <algorithm>
#include <fmt/format.h>

void RTConfObject::Describe(Engine::Fields<RTConfObject>& fields)
{
    fields.Add("resPath", &RTConfObject::resPath);
    fields.Add("texSize", &RTConfObject::texSize);
    fields.Add("camSize", &RTConfObject::camSize);
    fields.Add("nodePos", &RTConfObject::nodePos);
}

void RTActor::Describe(Engine::Fields<RTActor>& fields)
{
    fields.Add("conf", &RTActor::conf);
}

// Includes the attached actor's nodePos, since Attach adds it to the root's position. Gives zero
// once the root is gone.
glm::vec2 RTUnit::actorPos() const
{
    const Engine::Transform* actorRoot = mActorRoot.TryGet();
    return actorRoot ? glm::vec2(actorRoot->localPosition()) : glm::vec2(0.0f);
}

namespace
{
int TextureSide(int texSize)
{
    // The check precedes the shift, as a negative shift count would be undefined. The largest
    // code, 8, gives 1 << 12 = 4096 pixels a side.
    if (texSize < 0 || texSize > 8)
        throw Engine::ArgumentOutOfRangeFailure("an actor's texSize must lie in 0..8, got " + std::to_string(texSize));
    return 1 << (texSize + 4);
}

// The offset changes x and y alone: a nodePos of (1, 2) gives (1, 2, 50), keeping the depth in
// front of the camera.
glm::vec3 ActorRootPosition(const RTActor& actor)
{
    return RenderTextureMngr::RTUnitEx::DefActorPos + glm::vec3(actor.conf.nodePos, 0.0f);
}
} // namespace

RenderTextureMngr::RTUnitEx::RTUnitEx(int number, const RTActor& actor, Engine::Transform& container)
{
    // Computed before any scene object exists, so an invalid size code throws without leaving a
    // half-built unit behind.
    const int side = TextureSide(actor.conf.texSize);
    Engine::SceneObject& unit = Engine::SceneObject::Create(fmt::format("Unit{:02}", number), &container);
    // The unit stays off until CreateRTUnit has attached the actor.
    unit.SetActive(false);
    // Units stand 100 apart, so number 2 is at x = 200 and number 3 at x = 300. The texture is
    // square, so a camera sees as far sideways as its half-height; views of neighbours stay apart
    // while camSize is below 50.
    unit.transform().SetLocalPosition({static_cast<float>(number) * 100.0f, -1000.0f, 0.0f});
    mRoot = Engine::Handle<Engine::Transform>(unit.transform());
    mTex = Engine::MakeRef<Engine::RenderTexture>(side, side, unit.name());
    mTexSize = actor.conf.texSize;

    Engine::SceneObject& actors = Engine::SceneObject::Create("Actors", &unit.transform());
    actors.transform().SetLocalPosition(ActorRootPosition(actor));
    mActorRoot = Engine::Handle<Engine::Transform>(actors.transform());

    Engine::SceneObject& eye = Engine::SceneObject::Create("Camera", &unit.transform());
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.clearFlags = Engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = {0, 0, 0, 0};
    // Restricts the camera to the "UI" layer, so an actor whose objects are on other layers does
    // not show in the texture.
    camera.cullingMask = 1u << Engine::Layers::NameToLayer("UI");
    camera.orthographic = true;
    camera.orthographicSize = 1.0f;
    camera.depth = 10.0f;
    // The actor root's depth of 50 lies halfway to this plane, leaving room for the actor's own
    // depth.
    camera.farClipPlane = 100.0f;
    camera.targetTexture = mTex;
    mCamera = Engine::Handle<Engine::Camera>(camera);
}

// The actor is deliberately not part of the test: a unit whose actor was destroyed can still be
// lent again.
bool RenderTextureMngr::RTUnitEx::alive() const
{
    return mRoot && mCamera && mActorRoot;
}

void RenderTextureMngr::RTUnitEx::Attach(const RTActor& actor)
{
    if (mActor)
        Engine::Log::Error("请先 Detach 该纹理单元.");
    // Position and camera size are set on each attach because spares are matched by size code
    // alone, so the previous actor may have had a different nodePos and camSize.
    mActorRoot->SetLocalPosition(ActorRootPosition(actor));
    mActor = Engine::Handle<Engine::SceneObject>(actor.sceneObject());
    mActor->transform().SetParent(&mActorRoot.Get(), false);
    mCamera->orthographicSize = actor.conf.camSize;
}

// Returns the unit to its neutral framing and lets the actor go. Each object is looked up with
// TryGet, so this also works without an actor or after parts of the unit were destroyed.
void RenderTextureMngr::RTUnitEx::Detach()
{
    if (Engine::Transform* actorRoot = mActorRoot.TryGet())
        actorRoot->SetLocalPosition(DefActorPos);
    // The actor stays in the scene: it belongs to whoever handed it over.
    if (Engine::SceneObject* actor = mActor.TryGet())
        actor->transform().SetParent(nullptr, true);
    mActor = nullptr;
    if (Engine::Camera* camera = mCamera.TryGet())
        camera->orthographicSize = 1.0f;
}

void RenderTextureMngr::RTUnitEx::SetActive(bool active)
{
    if (Engine::Transform* unit = mRoot.TryGet())
        unit->sceneObject().SetActive(active);
}

void RenderTextureMngr::RTUnitEx::Destroy()
{
    // Detach has to run before the unit's object is destroyed, while the actor is still a child of
    // it. The camera then gives up the texture before the unit drops its own reference.
    SetActive(false);
    Detach();
    if (Engine::Camera* camera = mCamera.TryGet())
        camera->targetTexture = nullptr;
    mTex = nullptr;
    if (Engine::Transform* unit = mRoot.TryGet())
        Engine::Destroy(&unit->sceneObject());
    mRoot = nullptr;
    mCamera = nullptr;
    mActorRoot = nullptr;
}

void RenderTextureMngr::Init()
{
    // Repeated calls do nothing while the container exists.
    if (root)
        return;
    Engine::SceneObject& container = Engine::SceneObject::Create("RenderTexture");
    container.DontDestroyOnLoad();
    root = Engine::Handle<Engine::Transform>(container.transform());
}

// Units still held by scripts remain valid objects but have no texture or camera afterwards. The
// unit counter is not reset, so numbering continues after another Init.
void RenderTextureMngr::Fini()
{
    for (auto* list : {&mUnusedList, &mUsedList})
    {
        for (const auto& unit : *list)
            unit->Destroy();
        list->clear();
    }
    if (Engine::Transform* container = root.TryGet())
        Engine::Destroy(&container->sceneObject());
    root = nullptr;
}

Engine::Ref<RenderTextureMngr::RTUnitEx> RenderTextureMngr::TakeSpare(int texSize)
{
    // A unit whose objects were destroyed from outside is dropped, never lent.
    std::erase_if(mUnusedList, [](const auto& unit) { return !unit->alive(); });
    // The size code must match exactly because the texture's size is fixed when the unit is built.
    auto found = std::find_if(mUnusedList.begin(), mUnusedList.end(),
                              [&](const auto& unit) { return unit->texSize() == texSize; });
    if (found == mUnusedList.end())
        return nullptr;
    // Holds a reference before the list entry is erased, which keeps the unit alive until the
    // caller files it under mUsedList.
    Engine::Ref<RTUnitEx> unit = *found;
    mUnusedList.erase(found);
    return unit;
}

Engine::Ref<RTUnit> RenderTextureMngr::CreateRTUnit(Engine::SceneObject* actor)
{
    // Actor checks come before the check for Init, so a dead actor gives null even when the
    // manager is not set up.
    if (!Engine::Object::IsAlive(actor))
        return nullptr;
    const RTActor* settings = actor->GetComponent<RTActor>();
    if (!settings)
    {
        // A hint for whoever set the actor up, not a fault of the game: a plain log line.
        Engine::Log::Info("请先使用 RenderTexture Window 对3D Prefab {} 进行相关编辑.", actor->name());
        return nullptr;
    }
    if (!root)
        throw Engine::InvalidOperationFailure("RenderTextureMngr.Init must run before the first unit");
    Engine::Ref<RTUnitEx> unit = TakeSpare(settings->conf.texSize);
    if (!unit)
    {
        // The counter rises after the constructor succeeds, so an invalid texSize uses up no
        // number. It starts at 1, which makes the first unit number 2, named "Unit02".
        unit = Engine::MakeRef<RTUnitEx>(iUnit + 1, *settings, root.Get());
        ++iUnit;
    }
    // Attached before being switched on, so the unit is already framed for this actor when it
    // becomes active.
    unit->Attach(*settings);
    unit->SetActive(true);
    mUsedList.push_back(unit);
    return unit;
}

void RenderTextureMngr::DestroyRTUnit(const Engine::Ref<RTUnit>& given)
{
    // Compares identity, so null, a foreign unit and one already returned are not found and change
    // nothing.
    auto used = std::find_if(mUsedList.begin(), mUsedList.end(), [&](const auto& unit) { return unit == given; });
    if (used == mUsedList.end())
        return;
    if (mUsedList.size() + mUnusedList.size() > 2 && !mUnusedList.empty())
    {
        mUnusedList.front()->Destroy();
        mUnusedList.pop_front();
    }
    Engine::Ref<RTUnitEx> unit = *used;
    // The actor leaves first, so switching the unit off does not affect it.
    unit->Detach();
    unit->SetActive(false);
    mUsedList.erase(used);
    // Spares join at the back, so the front of the list is the one returned longest ago.
    mUnusedList.push_back(std::move(unit));
}
