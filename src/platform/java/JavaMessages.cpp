/*
 * Passes text messages from any thread to scene objects through one locked queue. Post appends to
 * it, while Install and Deliver empty it through TakeAll, which swaps the whole queue out. The
 * lock is held for the swap alone, so a receiver may call Post itself without a deadlock.
 */
#include "java/JavaMessages.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "scene/Component.h"
#include "scene/Player.h"
#include "scene/SceneObject.h"

#include <deque>
#include <exception>
#include <mutex>

namespace Engine
{
namespace
{
struct Message
{
    std::string object;
    std::string method;
    std::string text;
};

struct Queue
{
    std::mutex mutex;
    std::deque<Message> messages;
};

// A local static is created on first use, and C++ makes that thread-safe, so a Java thread may
// post before Install has run.
Queue& TheQueue()
{
    static Queue queue;
    return queue;
}

std::deque<Message> TakeAll()
{
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    return std::exchange(queue.messages, {});
}

void DeliverOne(const Message& message)
{
    SceneObject* object = SceneObject::Find(message.object);
    if (!object)
        return;
    // Receivers are collected first: a receiver may add or destroy components of its object.
    std::vector<Handle<Component>> receivers;
    for (const auto& component : object->components())
        if (dynamic_cast<JavaMessageReceiver*>(component.get()) && !component->IsDestroyed())
            receivers.emplace_back(component.get());
    // Each handle is tested just before its call, as an earlier receiver may have destroyed this
    // one.
    for (const Handle<Component>& receiver : receivers)
        if (receiver)
            dynamic_cast<JavaMessageReceiver&>(*receiver.TryGet()).OnJavaMessage(message.method, message.text);
}
} // namespace

void JavaMessages::Install(Player& player)
{
    TakeAll();
    player.onInput.Add(Callback<void()>(&JavaMessages::Deliver));
}

void JavaMessages::Post(std::string object, std::string method, std::string text)
{
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.messages.push_back({std::move(object), std::move(method), std::move(text)});
}

void JavaMessages::Deliver()
{
    // The deque from TakeAll lives until the loop ends, which keeps `message` valid.
    for (const Message& message : TakeAll())
    {
        // One failing receiver must not lose the messages behind it.
        try
        {
            DeliverOne(message);
        }
        catch (const Failure& failure)
        {
            Log::Exception(failure.FullText());
        }
        catch (const std::exception& failure)
        {
            Log::Exception(failure.what());
        }
    }
}

// A snapshot: another thread may post as soon as the lock is released.
std::size_t JavaMessages::Pending()
{
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    return queue.messages.size();
}

} // namespace Engine
