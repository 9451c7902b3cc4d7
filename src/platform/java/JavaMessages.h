#pragma once

#include <string>

namespace Engine
{

class Player;

/// What a component implements to receive text messages from Java, sent by name to its scene object.
class JavaMessageReceiver
{
public:
    /// Called on the main thread; `method` is the name the sender gave ("OnMessageReceived").
    virtual void OnJavaMessage(const std::string& method, const std::string& text) = 0;

protected:
    ~JavaMessageReceiver() = default;
};

/// Text messages from Java to scene objects. Any Java thread may send (`sendMessage` of the engine's player
/// class, a static native method); messages queue under a lock and are delivered in order on the main thread, in
/// the input phase of the frame, to every receiver on the first active scene object of the name. A message for
/// a name that no object carries, or for an object without a receiver, is dropped.
class JavaMessages
{
public:
    /// The engine's Java player class: it holds the current activity and the native `sendMessage`.
    static constexpr const char* kPlayerClass = "org/velk/engine/GamePlayer";

    /// Makes `player` deliver queued messages in its input phase. Messages still queued for an earlier player
    /// are dropped.
    static void Install(Player& player);

    /// Queues one message; thread-safe.
    static void Post(std::string object, std::string method, std::string text);
    /// Delivers every message queued so far; main thread. Messages posted while it runs wait for the next frame.
    static void Deliver();
    static std::size_t Pending();
};

} // namespace Engine
