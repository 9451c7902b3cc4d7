/*
 * Manages the small record through which handles learn that an object has ended. Object and
 * handles share it, and whichever side lets go last frees it.
 */
#include "base/Object.h"

namespace Engine
{
namespace
{
std::int64_t NextInstanceId() noexcept
{
    static std::int64_t next = 0;
    return ++next;
}
} // namespace

Object::Object() : m_InstanceId(NextInstanceId())
{
}

Object::Object(std::string name) : m_Name(std::move(name)), m_InstanceId(NextInstanceId())
{
}

Object::~Object()
{
    MarkDestroyed();
}

void Object::MarkDestroyed() noexcept
{
    m_Destroyed = true;
    if (!m_Life)
        return;
    m_Life->target = nullptr;
    // With handles left, the record stays behind with a null target and the last ReleaseLife
    // deletes it.
    if (m_Life->handles == 0)
        delete m_Life;
    m_Life = nullptr;
}

Detail::Life* Object::AcquireLife()
{
    // A handle made from an already destroyed object is simply empty.
    if (m_Destroyed)
        return nullptr;
    if (!m_Life)
        m_Life = new Detail::Life{this, 0};
    ++m_Life->handles;
    return m_Life;
}

void Object::ReleaseLife(Detail::Life* life) noexcept
{
    if (!life)
        return;
    if (--life->handles == 0 && !life->target)
        delete life;
}

} // namespace Engine
