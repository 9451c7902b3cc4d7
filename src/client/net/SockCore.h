#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Velk
{

/// The part of a socket that I/O threads share with the main thread: the ready state, the event queue and the
/// connection generation, all under one lock. Every connection attempt has a generation; an event carries the
/// generation of the connection that queued it, and only events of the current generation are queued and
/// handled, so a late completion of an earlier connection can never act on a later one.
class SockCore
{
public:
    enum class State
    {
        None = 0,
        Connecting = 1,
        Connected = 2,
        Closing = 3,
        Closed = 4,
    };

    enum class EventType
    {
        Open = 0,
        Close = 1,
        Error = 2,
        Message = 3,
    };

    struct Event
    {
        EventType type;
        std::vector<std::uint8_t> data;
        std::string text;
        std::uint64_t generation;
    };

    State state() const;
    std::uint64_t generation() const;

    /// Queues an event of connection `generation`; dropped when that connection is no longer current.
    void Push(std::uint64_t generation, EventType type, std::vector<std::uint8_t> data = {}, std::string text = {});
    /// Takes every queued event out, in order.
    std::vector<Event> TakeAll();

    /// Applies a handled event's state change; false when the event has gone stale meanwhile.
    bool Apply(const Event& event);

    /// Starts a new connection attempt: the state becomes Connecting and a new generation is answered.
    std::uint64_t BeginConnect();

    /// The close step asked for by the owner (main thread): acts only while connecting or connected. It retires
    /// the current generation, so that events still queued for it are dropped, and with `fireEvent` queues a
    /// Close event of its own. Answers whether it acted.
    bool CloseFromOwner(bool fireEvent);

    /// The close step of an I/O completion of connection `generation`: acts only while that connection is
    /// current and connecting or connected; earlier events of the connection stay queued before its Close.
    bool CloseFromIo(std::uint64_t generation, bool fireEvent);

    /// Retires the current generation for good (the socket is going away).
    void Retire();

private:
    bool Closable() const { return m_State == State::Connecting || m_State == State::Connected; }

    mutable std::mutex m_Lock;
    State m_State = State::None;
    std::uint64_t m_Generation = 0;
    std::vector<Event> m_Queue;
};

} // namespace Velk
