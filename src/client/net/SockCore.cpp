/*
 * Keeps a socket's ready state, event queue and connection number consistent across threads by
 * doing each step whole under one lock. Events enter through Push or a close step, leave in bulk
 * through TakeAll, and change the state only when Apply accepts them. The generation is compared
 * at both ends, because a connection can be replaced between queueing and handling.
 */
#include "client/net/SockCore.h"

#include <utility>

namespace Velk
{

SockCore::State SockCore::state() const
{
    std::lock_guard lock(m_Lock);
    return m_State;
}

std::uint64_t SockCore::generation() const
{
    std::lock_guard lock(m_Lock);
    return m_Generation;
}

void SockCore::Push(std::uint64_t generation, EventType type, std::vector<std::uint8_t> data, std::string text)
{
    std::lock_guard lock(m_Lock);
    if (generation == m_Generation)
        m_Queue.push_back(Event{type, std::move(data), std::move(text), generation});
}

std::vector<SockCore::Event> SockCore::TakeAll()
{
    std::lock_guard lock(m_Lock);
    return std::exchange(m_Queue, {});
}

bool SockCore::Apply(const Event& event)
{
    std::lock_guard lock(m_Lock);
    // A batch already handed out by TakeAll is out of reach of m_Queue.clear(), so staleness has
    // to be tested again here.
    if (event.generation != m_Generation)
        return false;
    switch (event.type)
    {
    case EventType::Open:
        m_State = State::Connected;
        break;
    case EventType::Close:
        m_State = State::Closed;
        break;
    case EventType::Error:
        m_State = State::None;
        break;
    case EventType::Message:
        break;
    }
    return true;
}

std::uint64_t SockCore::BeginConnect()
{
    std::lock_guard lock(m_Lock);
    m_State = State::Connecting;
    m_Queue.clear();
    return ++m_Generation;
}

bool SockCore::CloseFromOwner(bool fireEvent)
{
    std::lock_guard lock(m_Lock);
    if (!Closable())
        return false;
    m_State = State::Closing;
    // Raised before the Close is queued, so that event carries the new number: closing generation
    // 4 queues its Close under 5.
    ++m_Generation;
    m_Queue.clear();
    if (fireEvent)
        m_Queue.push_back(Event{EventType::Close, {}, {}, m_Generation});
    return true;
}

bool SockCore::CloseFromIo(std::uint64_t generation, bool fireEvent)
{
    std::lock_guard lock(m_Lock);
    if (generation != m_Generation || !Closable())
        return false;
    // The generation stays, so messages queued earlier are still accepted ahead of the Close.
    m_State = State::Closing;
    if (fireEvent)
        m_Queue.push_back(Event{EventType::Close, {}, {}, m_Generation});
    return true;
}

void SockCore::Retire()
{
    std::lock_guard lock(m_Lock);
    ++m_Generation;
    m_Queue.clear();
}

} // namespace Velk
