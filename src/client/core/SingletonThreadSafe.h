#pragma once

#include "client/core/Singleton.h"

#include <atomic>
#include <mutex>

namespace Velk
{

/// A lazily made instance of T that any thread may read; it is made at most once, under a lock of its own, and
/// lives until the process ends (unlike `Singleton`, it cannot belong to one player's services, which are main-thread
/// state). T keeps its parameterless constructor private or protected and declares
/// `friend class Velk::SingletonThreadSafe<T>;`; T's destructor runs at exit and must not use player services.
/// Failures are answered as by `Singleton` (null, and the next read tries again). They are logged through the
/// engine log, which is main-thread only: a type whose making can fail is first read on the main thread.
template <class T>
class SingletonThreadSafe
{
public:
    static T* Instance()
    {
        Storage& storage = Store();
        if (T* made = storage.instance.load(); made)
            return made;
        if (t_Making)
            return nullptr;
        std::lock_guard lock(storage.mutex);
        if (!storage.instance.load())
        {
            t_Making = true;
            storage.instance.store(Make());
            t_Making = false;
        }
        return storage.instance.load();
    }

private:
    struct Storage
    {
        std::atomic<T*> instance{nullptr};
        std::mutex mutex;
        ~Storage() { delete instance.load(); }
    };

    static Storage& Store()
    {
        static Storage storage;
        return storage;
    }

    static T* Make()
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
                return new T();
            }
            catch (...)
            {
                Detail::ReportFailedConstruction(typeid(T), FailureText(std::current_exception()));
                return nullptr;
            }
        }
    }

    // Set while this thread runs T's constructor, so that a read from inside it answers null instead of locking
    // the mutex again.
    static inline thread_local bool t_Making = false;
};

} // namespace Velk
