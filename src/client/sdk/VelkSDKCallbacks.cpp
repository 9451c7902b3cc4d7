#include "base/Services.h"
#include "client/sdk/VelkSDK.h"

#include <memory>

namespace Velk::External
{
namespace
{
struct Fields
{
    Engine::Event<> onLogout;
    Engine::Event<> onWebClose;
    Engine::Event<const std::vector<VelkSDK::Server>&> onGetServerList;
    Engine::Event<const std::string&> onInitServer;
    Engine::Event<int, const std::string&> onLoginError;
    Engine::Event<const std::string&, const std::string&, const std::string&, const std::string&> onLoginSuccess;
    Engine::Event<int, const std::string&, const std::string&> onPurchaseError;
    Engine::Event<float> onPurchaseSuccess;
    Engine::Event<const std::string&> onPurchaseComplete;
    Engine::Event<const std::string&, const std::string&> onSMSPaySuccess;
    Engine::Event<int, const std::string&> onSMSPayError;
    Engine::Event<> onSMSPayCancel;
    Engine::Event<const std::string&, const JsonValue&> onReceiveUnhandledMessage;
    bool loggedOut = false;
    Engine::JavaObject plugin = Engine::JavaObject::ForClass("com.tarnak.velk.VelkSDK");
};

Fields& State()
{
    return Engine::Service<Fields>();
}

/// One request's callbacks. The wrappers are held by the fields, not here (that would be a cycle); the record
/// keeps only weak links to them, to take them all out when the first of them answers.
struct OneShotRequest
{
    VelkSDK::LoginSuccessDelegate loginSuccess;
    VelkSDK::ErrorDelegate loginError;
    VelkSDK::VoidDelegate logout;
    VelkSDK::GetServerListDelegate serverList;
    VelkSDK::InitServerDelegate initServer;
    VelkSDK::PurchaseCompleteDelegate purchaseComplete;
    VelkSDK::PurchaseErrorDelegate purchaseError;
    VelkSDK::PurchaseSuccessDelegate purchaseSuccess;
    VelkSDK::SMSPaySuccessDelegate smsSuccess;
    VelkSDK::ErrorDelegate smsError;
    VelkSDK::VoidDelegate smsCancel;

    template <class Sig>
    struct Weak
    {
        std::weak_ptr<typename Engine::Callback<Sig>::Target> target;
        Engine::Callback<Sig> Lock() const { return Engine::Callback<Sig>(target.lock()); }
    };
    Weak<void(const std::string&, const std::string&, const std::string&, const std::string&)> wLoginSuccess;
    Weak<void(int, const std::string&)> wLoginError;
    Weak<void()> wLogout;
    Weak<void(const std::vector<VelkSDK::Server>&)> wServerList;
    Weak<void(const std::string&)> wInitServer;
    Weak<void(const std::string&)> wPurchaseComplete;
    Weak<void(int, const std::string&, const std::string&)> wPurchaseError;
    Weak<void(float)> wPurchaseSuccess;
    Weak<void(const std::string&, const std::string&)> wSmsSuccess;
    Weak<void(int, const std::string&)> wSmsError;
    Weak<void()> wSmsCancel;

    void RemoveAll() const
    {
        VelkSDK::RemoveDelegates(wLoginSuccess.Lock(), wLoginError.Lock(), wLogout.Lock(), wServerList.Lock(),
                                 wInitServer.Lock(), wPurchaseComplete.Lock(), wPurchaseError.Lock(),
                                 wPurchaseSuccess.Lock(), wSmsSuccess.Lock(), wSmsError.Lock(), wSmsCancel.Lock());
    }
};

/// The wrapper of one slot: it first takes every wrapper of its request out of every field, then calls the
/// caller's callback of its slot, when there is one.
template <class... Args>
class Wrapper final : public Engine::Callback<void(Args...)>::Target
{
public:
    using Slot = Engine::Callback<void(Args...)> OneShotRequest::*;
    Wrapper(std::shared_ptr<OneShotRequest> request, Slot slot) : m_Request(std::move(request)), m_Slot(slot) {}

    void Invoke(Args... args) override
    {
        const auto request = m_Request; // the removal may drop the last field that holds this wrapper
        request->RemoveAll();
        if (const auto& callback = (*request).*m_Slot)
            callback(args...);
    }

private:
    std::shared_ptr<OneShotRequest> m_Request;
    Slot m_Slot;
};

template <class... Args>
void Attach(const std::shared_ptr<OneShotRequest>& request, Engine::Callback<void(Args...)> OneShotRequest::*slot,
            OneShotRequest::Weak<void(Args...)> OneShotRequest::*weak, Engine::Event<Args...>& field)
{
    auto wrapper = std::make_shared<Wrapper<Args...>>(request, slot);
    ((*request).*weak).target = wrapper;
    field.Add(Engine::Callback<void(Args...)>(wrapper));
}
} // namespace

Engine::Event<>& VelkSDK::onLogout()
{
    return State().onLogout;
}
Engine::Event<>& VelkSDK::onWebClose()
{
    return State().onWebClose;
}
Engine::Event<const std::vector<VelkSDK::Server>&>& VelkSDK::onGetServerList()
{
    return State().onGetServerList;
}
Engine::Event<const std::string&>& VelkSDK::onInitServer()
{
    return State().onInitServer;
}
Engine::Event<int, const std::string&>& VelkSDK::onLoginError()
{
    return State().onLoginError;
}
Engine::Event<const std::string&, const std::string&, const std::string&, const std::string&>& VelkSDK::onLoginSuccess()
{
    return State().onLoginSuccess;
}
Engine::Event<int, const std::string&, const std::string&>& VelkSDK::onPurchaseError()
{
    return State().onPurchaseError;
}
Engine::Event<float>& VelkSDK::onPurchaseSuccess()
{
    return State().onPurchaseSuccess;
}
Engine::Event<const std::string&>& VelkSDK::onPurchaseComplete()
{
    return State().onPurchaseComplete;
}
Engine::Event<const std::string&, const std::string&>& VelkSDK::onSMSPaySuccess()
{
    return State().onSMSPaySuccess;
}
Engine::Event<int, const std::string&>& VelkSDK::onSMSPayError()
{
    return State().onSMSPayError;
}
Engine::Event<>& VelkSDK::onSMSPayCancel()
{
    return State().onSMSPayCancel;
}
Engine::Event<const std::string&, const JsonValue&>& VelkSDK::onReceiveUnhandledMessage()
{
    return State().onReceiveUnhandledMessage;
}

bool& VelkSDK::m_LoggedOut()
{
    return State().loggedOut;
}

const Engine::JavaObject& VelkSDK::m_VelkSDKPlugin()
{
    return State().plugin;
}

void VelkSDK::AddDelegates(LoginSuccessDelegate onLoginSuccess, ErrorDelegate onLoginError, VoidDelegate onLogout,
                           GetServerListDelegate onGetServerList, InitServerDelegate onInitServer,
                           PurchaseCompleteDelegate onPurchaseComplete, PurchaseErrorDelegate onPurchaseError,
                           PurchaseSuccessDelegate onPurchaseSuccess, SMSPaySuccessDelegate onSMSPaySuccess,
                           ErrorDelegate onSMSPayError, VoidDelegate onSMSPayCancel)
{
    auto request = std::make_shared<OneShotRequest>();
    *request = {std::move(onLoginSuccess),
                std::move(onLoginError),
                std::move(onLogout),
                std::move(onGetServerList),
                std::move(onInitServer),
                std::move(onPurchaseComplete),
                std::move(onPurchaseError),
                std::move(onPurchaseSuccess),
                std::move(onSMSPaySuccess),
                std::move(onSMSPayError),
                std::move(onSMSPayCancel),
                {},
                {},
                {},
                {},
                {},
                {},
                {},
                {},
                {},
                {},
                {}};
    using R = OneShotRequest;
    Fields& fields = State();
    if (request->loginSuccess || request->loginError)
    {
        Attach(request, &R::loginSuccess, &R::wLoginSuccess, fields.onLoginSuccess);
        Attach(request, &R::loginError, &R::wLoginError, fields.onLoginError);
    }
    if (request->logout)
        Attach(request, &R::logout, &R::wLogout, fields.onLogout);
    if (request->serverList)
        Attach(request, &R::serverList, &R::wServerList, fields.onGetServerList);
    if (request->initServer)
        Attach(request, &R::initServer, &R::wInitServer, fields.onInitServer);
    if (request->purchaseComplete || request->purchaseError || request->purchaseSuccess)
    {
        Attach(request, &R::purchaseComplete, &R::wPurchaseComplete, fields.onPurchaseComplete);
        Attach(request, &R::purchaseError, &R::wPurchaseError, fields.onPurchaseError);
        Attach(request, &R::purchaseSuccess, &R::wPurchaseSuccess, fields.onPurchaseSuccess);
    }
    if (request->smsSuccess || request->smsError || request->smsCancel)
    {
        Attach(request, &R::smsSuccess, &R::wSmsSuccess, fields.onSMSPaySuccess);
        Attach(request, &R::smsError, &R::wSmsError, fields.onSMSPayError);
        Attach(request, &R::smsCancel, &R::wSmsCancel, fields.onSMSPayCancel);
    }
}

void VelkSDK::RemoveDelegates(const LoginSuccessDelegate& onLoginSuccess, const ErrorDelegate& onLoginError,
                              const VoidDelegate& onLogout, const GetServerListDelegate& onGetServerList,
                              const InitServerDelegate& onInitServer,
                              const PurchaseCompleteDelegate& onPurchaseComplete,
                              const PurchaseErrorDelegate& onPurchaseError,
                              const PurchaseSuccessDelegate& onPurchaseSuccess,
                              const SMSPaySuccessDelegate& onSMSPaySuccess, const ErrorDelegate& onSMSPayError,
                              const VoidDelegate& onSMSPayCancel)
{
    Fields& fields = State();
    fields.onLoginSuccess.Remove(onLoginSuccess);
    fields.onLoginError.Remove(onLoginError);
    fields.onLogout.Remove(onLogout);
    fields.onGetServerList.Remove(onGetServerList);
    fields.onInitServer.Remove(onInitServer);
    fields.onPurchaseComplete.Remove(onPurchaseComplete);
    fields.onPurchaseError.Remove(onPurchaseError);
    fields.onPurchaseSuccess.Remove(onPurchaseSuccess);
    fields.onSMSPaySuccess.Remove(onSMSPaySuccess);
    fields.onSMSPayError.Remove(onSMSPayError);
    fields.onSMSPayCancel.Remove(onSMSPayCancel);
}

} // namespace Velk::External
