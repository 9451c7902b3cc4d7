/*
 * Explicit disposal and the finaliser both end in one guarded method that runs the release hooks.
 */
#include "client/core/Disposable.h"

#include "base/Log.h"
#include "client/core/FailureText.h"

namespace Velk
{

void Disposable::Dispose()
{
    Dispose(true);
}

void Disposable::Dispose(bool disposing)
{
    if (m_Disposed)
        return;
    if (disposing)
        DisposeManagedObjects();
    DisposeUnmanagedObjects();
    // Set last, so a hook that throws leaves the object undisposed and a later call runs the hooks
    // again.
    m_Disposed = true;
}

void Disposable::Finalize() noexcept
{
    try
    {
        Dispose(false);
    }
    catch (...)
    {
        Engine::Log::Exception("Disposable: finaliser failed: " + FailureText(std::current_exception()));
    }
}

} // namespace Velk
