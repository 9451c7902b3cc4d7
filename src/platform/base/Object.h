#pragma once

#include <cstdint>
#include <string>

namespace Engine
{

class Object;

namespace Detail
{
/// Shared between an object and the handles to it; outlives the object while a handle remains.
struct Life
{
    Object* target = nullptr;
    std::uint32_t handles = 0;
};
} // namespace Detail

/// Anything that the engine can destroy: scene objects, components and assets. It has a name and an id, and
/// its handles test false from the moment it is destroyed. Who owns the memory is up to the subclass (a scene
/// owns its objects, a `Ref` shares an asset); destruction and freeing are apart, so that a callback may destroy
/// the very object that raised it. Main thread only.
class Object
{
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const noexcept { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    /// Unique for the life of the process; never reused.
    std::int64_t GetInstanceID() const noexcept { return m_InstanceId; }

    /// True once the object was destroyed, also while its memory is still held until the end of the frame.
    bool IsDestroyed() const noexcept { return m_Destroyed; }

    /// Ends the object at once: handles test false from here on. Scene objects and components also run their
    /// callbacks and leave their owner; the memory of those is freed at the end of the frame.
    virtual void DestroyImmediate() { MarkDestroyed(); }

    /// A test that holds for null pointers and destroyed objects alike.
    static bool IsAlive(const Object* object) noexcept { return object && !object->m_Destroyed; }

protected:
    /// Handles see the end from here on. Idempotent.
    void MarkDestroyed() noexcept;

private:
    template <class T>
    friend class Handle;
    Detail::Life* AcquireLife();
    static void ReleaseLife(Detail::Life* life) noexcept;

    std::string m_Name;
    std::int64_t m_InstanceId;
    Detail::Life* m_Life = nullptr;
    bool m_Destroyed = false;
};

} // namespace Engine
