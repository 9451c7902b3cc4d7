#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace Engine::Lua
{

class State;
class FunctionRecord;

/// What host code keeps of a script state after handing out references: the queue of registry references to
/// release, the records of adapted script functions, and whether the state still exists. References and
/// callbacks may be dropped on any thread and after the state is gone, so everything here is locked and
/// nothing touches Lua; the state itself empties the queue on the main thread.
class StateLink
{
public:
    explicit StateLink(State& state) : m_State(&state) {}

    /// The state, or null once it is closed. Only the main thread may use what it returns.
    State* Get() const noexcept { return m_State.load(std::memory_order_acquire); }
    void Close() noexcept;

    void QueueRelease(int reference);
    std::vector<int> TakeReleases();

    /// The live record of the script function at `key` (its address in the state), if there is one.
    std::shared_ptr<FunctionRecord> FindRecord(const void* key);
    void AddRecord(const void* key, const std::shared_ptr<FunctionRecord>& record);
    /// Forgets `record` under `key`, unless a newer record took its place.
    void ForgetRecord(const void* key, const FunctionRecord* record);

private:
    struct RecordEntry
    {
        std::weak_ptr<FunctionRecord> record;
        const FunctionRecord* address = nullptr;
    };

    std::mutex m_Mutex;
    std::atomic<State*> m_State;
    std::vector<int> m_Releases;
    std::unordered_map<const void*, RecordEntry> m_Records;
};

} // namespace Engine::Lua
