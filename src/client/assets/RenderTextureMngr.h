#pragma once

#include "base/Handle.h"
#include "base/Ref.h"
#include "client/core/Singleton.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <list>

namespace Engine
{
class Camera;
class RenderTexture;
class SceneObject;
class Transform;
} // namespace Engine

class RTActor;

/// A render-texture unit as scripts see it: a camera that films one actor into its own square texture, placed far
/// outside the visible world.
class RTUnit
{
public:
    virtual ~RTUnit() = default;

    const Engine::Ref<Engine::RenderTexture>& tex() const noexcept { return mTex; }
    int texSize() const noexcept { return mTexSize; }
    Engine::Camera* camera() const noexcept { return mCamera.TryGet(); }
    /// The actor root's local position, x and y.
    glm::vec2 actorPos() const;

protected:
    Engine::Handle<Engine::Transform> mRoot;
    Engine::Handle<Engine::Camera> mCamera;
    Engine::Handle<Engine::Transform> mActorRoot;
    Engine::Handle<Engine::SceneObject> mActor;
    Engine::Ref<Engine::RenderTexture> mTex;
    int mTexSize = 0;
};

/// Keeps the few render-texture units that show 3D actors as pictures in the interface. Units are reused for the
/// same size code only, and at most `MAX_UNIT` are kept: returning one while more exist destroys the oldest spare.
/// One instance for each running player (`Instance`); `Init` must run before the first unit. Main thread only.
class RenderTextureMngr
{
public:
    class RTUnitEx;
    static constexpr int MAX_UNIT = 3;

    /// The one manager of the running player.
    static RenderTextureMngr* Instance() { return Velk::Singleton<RenderTextureMngr>::Instance(); }

    /// Makes the container object "RenderTexture", kept across scene loads.
    void Init();
    /// Destroys every unit and the container.
    void Fini();
    /// A unit filming `actor`, or none for no actor or an actor without `RTActor` (logged).
    Engine::Ref<RTUnit> CreateRTUnit(Engine::SceneObject* actor);
    /// Gives a unit back; a unit already given back, or not this manager's, is ignored.
    void DestroyRTUnit(const Engine::Ref<RTUnit>& unit);

    int usedCount() const noexcept { return static_cast<int>(mUsedList.size()); }
    int spareCount() const noexcept { return static_cast<int>(mUnusedList.size()); }

private:
    friend class Velk::Singleton<RenderTextureMngr>;
    RenderTextureMngr() = default;

    Engine::Ref<RTUnitEx> TakeSpare(int texSize);

    int iUnit = 1;
    Engine::Handle<Engine::Transform> root;
    std::list<Engine::Ref<RTUnitEx>> mUsedList;
    std::list<Engine::Ref<RTUnitEx>> mUnusedList;
};

/// The manager's own operations on a unit.
class RenderTextureMngr::RTUnitEx : public RTUnit
{
public:
    static constexpr glm::vec3 DefActorPos{0.0f, 0.0f, 50.0f};

    RTUnitEx(int number, const RTActor& actor, Engine::Transform& container);
    /// False once its objects were destroyed from outside; such a unit is never lent again.
    bool alive() const;
    void Attach(const RTActor& actor);
    void Detach();
    void SetActive(bool active);
    void Destroy();
};
