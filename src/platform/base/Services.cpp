#include "base/Services.h"

#include "base/Failure.h"

#include <atomic>

namespace Engine
{
namespace
{
ServiceHost* s_Current = nullptr;
}

ServiceHost::ServiceHost() : m_Previous(s_Current)
{
    s_Current = this;
}

ServiceHost::~ServiceHost()
{
    // Reverse order of creation; a service torn down may still use the ones made before it.
    // A destructor that makes another service at this point appends to the order and is torn down next.
    while (!m_Order.empty())
    {
        const std::size_t index = m_Order.back();
        m_Order.pop_back();
        m_Slots[index].reset();
    }
    s_Current = m_Previous;
}

ServiceHost& ServiceHost::Current()
{
    if (!s_Current)
        throw InvalidOperationFailure("no player is running");
    return *s_Current;
}

bool ServiceHost::Exists() noexcept
{
    return s_Current != nullptr;
}

std::size_t ServiceHost::NextSlotIndex() noexcept
{
    static std::atomic<std::size_t> next{0};
    return next++;
}

} // namespace Engine
