#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "client/net/SockCore.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velk
{

/// Base of the event-driven sockets. I/O completes on pool threads, which only queue events; a per-frame
/// scheduler task (made with the socket, removed with it) handles the queue on the main thread, so the
/// listeners and the virtual event steps run only there. A listener may close, reconnect or destroy its socket;
/// events still queued for a connection that was closed or replaced are dropped. Main thread only, apart from
/// `PushSocketMsg`. A socket must not outlive its player.
class Sock
{
public:
    using ReadyState = SockCore::State;
    using MsgType = SockCore::EventType;

    /// What message listeners receive: one received block.
    struct Message
    {
        std::vector<std::uint8_t> data;
        /// The data as UTF-8 text.
        std::string text() const;
    };

    using OpenDelegate = Engine::Callback<void()>;
    using CloseDelegate = Engine::Callback<void()>;
    using ErrorDelegate = Engine::Callback<void(const std::string&)>;
    using MessageDelegate = Engine::Callback<void(const Message&)>;

    Sock();
    virtual ~Sock();
    Sock(const Sock&) = delete;
    Sock& operator=(const Sock&) = delete;

    OpenDelegate onOpen;
    CloseDelegate onClose;
    ErrorDelegate onError;
    MessageDelegate onMessage;

    ReadyState readyState() const { return m_Core->state(); }
    bool connected() const { return readyState() == ReadyState::Connected; }

    /// Ends the connection; with `fireEvent` a Close event follows on a later frame. Nothing happens unless the
    /// socket is connecting or connected.
    virtual void Close(bool fireEvent) = 0;

    /// Queues an event from any thread, for the current connection.
    void PushSocketMsg(MsgType type, std::vector<std::uint8_t> data = {}, std::string text = {});

protected:
    virtual void OnOpen();
    virtual void OnClose();
    virtual void OnError(const std::string& text);
    virtual void OnDataReceived(const std::vector<std::uint8_t>& data);

    /// Call the listener at once, if there is one.
    void NotifyOpenEvent();
    void NotifyCloseEvent();
    void NotifyErrorEvent(const std::string& text);
    void NotifyMessageEvent(const std::vector<std::uint8_t>& data);

    /// Tells a step that calls out to listeners whether it may go on: false once the socket is destroyed, or
    /// closed or reconnected, since the step began.
    class Continuity
    {
    public:
        bool Intact() const { return !m_Life.expired() && m_Core->generation() == m_Generation; }

    private:
        friend class Sock;
        std::weak_ptr<int> m_Life;
        Engine::Ref<SockCore> m_Core;
        std::uint64_t m_Generation;
    };
    Continuity Watch() const;

    const Engine::Ref<SockCore>& core() const { return m_Core; }

private:
    void Pump();
    void Handle(const SockCore::Event& event);

    Engine::Ref<SockCore> m_Core = std::make_shared<SockCore>();
    std::shared_ptr<int> m_Life = std::make_shared<int>(0);
    int m_PumpTask = 0;
    const void* m_Services;
};

} // namespace Velk
