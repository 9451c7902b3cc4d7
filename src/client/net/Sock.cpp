#include "client/net/Sock.h"

#include "base/Services.h"
#include "client/core/Scheduler.h"
#include "client/net/TextEncoding.h"

namespace Velk
{

std::string Sock::Message::text() const
{
    return TextEncoding::DecodeUtf8(data);
}

Sock::Sock() : m_Services(&Engine::ServiceHost::Current())
{
    m_PumpTask = Scheduler::Update([this] { Pump(); });
}

// The pump's task belongs to the player that made the socket; once that player is gone there is nothing left
// to remove.
Sock::~Sock()
{
    m_Core->Retire();
    if (Engine::ServiceHost::Exists() && &Engine::ServiceHost::Current() == m_Services)
        Scheduler::Remove(m_PumpTask);
}

void Sock::PushSocketMsg(MsgType type, std::vector<std::uint8_t> data, std::string text)
{
    m_Core->Push(m_Core->generation(), type, std::move(data), std::move(text));
}

Sock::Continuity Sock::Watch() const
{
    Continuity continuity;
    continuity.m_Life = m_Life;
    continuity.m_Core = m_Core;
    continuity.m_Generation = m_Core->generation();
    return continuity;
}

// Every handler may destroy the socket, so the lifetime is checked before touching it again. Events of a
// connection that a handler closed or replaced are dropped by `Apply`.
void Sock::Pump()
{
    std::vector<SockCore::Event> events = m_Core->TakeAll();
    std::weak_ptr<int> life = m_Life;
    for (const SockCore::Event& event : events)
    {
        if (life.expired())
            return;
        if (m_Core->Apply(event))
            Handle(event);
    }
}

void Sock::Handle(const SockCore::Event& event)
{
    switch (event.type)
    {
    case MsgType::Open:
        OnOpen();
        break;
    case MsgType::Close:
        OnClose();
        break;
    case MsgType::Error:
        OnError(event.text);
        break;
    case MsgType::Message:
        OnDataReceived(event.data);
        break;
    }
}

void Sock::OnOpen()
{
    NotifyOpenEvent();
}

void Sock::OnClose()
{
    NotifyCloseEvent();
}

void Sock::OnError(const std::string& text)
{
    NotifyErrorEvent(text);
}

void Sock::OnDataReceived(const std::vector<std::uint8_t>& data)
{
    NotifyMessageEvent(data);
}

// Listeners are copied before the call: a listener that destroys the socket or replaces itself keeps running.
void Sock::NotifyOpenEvent()
{
    if (OpenDelegate listener = onOpen)
        listener();
}

void Sock::NotifyCloseEvent()
{
    if (CloseDelegate listener = onClose)
        listener();
}

void Sock::NotifyErrorEvent(const std::string& text)
{
    if (ErrorDelegate listener = onError)
        listener(text);
}

void Sock::NotifyMessageEvent(const std::vector<std::uint8_t>& data)
{
    if (MessageDelegate listener = onMessage)
        listener(Message{data});
}

} // namespace Velk
