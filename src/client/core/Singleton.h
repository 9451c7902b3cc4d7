#pragma once

#include "base/Services.h"
#include "client/core/FailureText.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Velk
{

namespace Detail
{
/// The two error logs of the singletons, shared by `Singleton` and `SingletonThreadSafe`.
void ReportNoHiddenConstructor(const std::type_info& type);
void ReportFailedConstruction(const std::type_info& type, const std::string& failure);
} // namespace Detail

/// A lazily made instance of T, one for each running player: it is made at the first read of `Instance` and ends
/// with the player's services. T keeps its parameterless constructor private or protected and declares
/// `friend class Velk::Singleton<T>;`. A type that does not (a public constructor, or none that this class can
/// reach) gets an error log and null at every read; a constructor that fails is logged, answered with null, and
/// tried again at the next read. A read from inside T's own constructor answers null. Main thread only.
template <class T>
class Singleton
{
public:
    static T* Instance()
    {
        auto& slot = Engine::Service<Slot>();
        if (slot.instance || slot.making)
            return slot.instance.get();
        slot.making = true;
        slot.instance = Make();
        slot.making = false;
        return slot.instance.get();
    }

private:
    struct Slot
    {
        std::unique_ptr<T> instance;
        bool making = false;
    };

    static std::unique_ptr<T> Make()
    {
        if constexpr (std::is_default_constructible_v<T> || !requires { new T(); })
        {
            Detail::ReportNoHiddenConstructor(typeid(T));
            return nullptr;
        }
        else
        {
            try
            {
                return std::unique_ptr<T>(new T());
            }
            catch (...)
            {
                Detail::ReportFailedConstruction(typeid(T), FailureText(std::current_exception()));
                return nullptr;
            }
        }
    }
};

} // namespace Velk
