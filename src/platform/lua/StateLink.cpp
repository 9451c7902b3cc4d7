#include "lua/StateLink.h"

#include <utility>

namespace Engine::Lua
{

void StateLink::Close() noexcept
{
    std::lock_guard lock(m_Mutex);
    m_State.store(nullptr, std::memory_order_release);
    m_Releases.clear();
}

void StateLink::QueueRelease(int reference)
{
    std::lock_guard lock(m_Mutex);
    // A closed state took its references with it.
    if (Get())
        m_Releases.push_back(reference);
}

std::vector<int> StateLink::TakeReleases()
{
    std::lock_guard lock(m_Mutex);
    return std::exchange(m_Releases, {});
}

std::shared_ptr<FunctionRecord> StateLink::FindRecord(const void* key)
{
    std::lock_guard lock(m_Mutex);
    auto found = m_Records.find(key);
    return found == m_Records.end() ? nullptr : found->second.record.lock();
}

void StateLink::AddRecord(const void* key, const std::shared_ptr<FunctionRecord>& record)
{
    std::lock_guard lock(m_Mutex);
    m_Records[key] = RecordEntry{record, record.get()};
}

void StateLink::ForgetRecord(const void* key, const FunctionRecord* record)
{
    std::lock_guard lock(m_Mutex);
    auto found = m_Records.find(key);
    if (found != m_Records.end() && found->second.address == record)
        m_Records.erase(found);
}

} // namespace Engine::Lua
