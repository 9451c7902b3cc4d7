#pragma once

namespace Velk
{

/// The dispose pattern: `Dispose` lets go of what an object holds before its end, once. A subclass lets go of
/// other objects in `DisposeManagedObjects` and of raw resources in `DisposeUnmanagedObjects`.
///
/// The destructor stands in for a finaliser. A base destructor cannot reach the overrides, so a subclass with
/// unmanaged parts calls `Finalize()` from its own destructor: it releases them unless `Dispose` already did.
/// A subclass that overrides `Dispose(bool)` brings `Dispose()` back into view with `using Disposable::Dispose`.
class Disposable
{
public:
    Disposable() = default;
    virtual ~Disposable() = default;
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;

    /// Releases the managed and the unmanaged parts; later calls and the finaliser do nothing.
    void Dispose();

protected:
    /// Nothing once disposed; else the managed parts (when `disposing`), then the unmanaged ones.
    virtual void Dispose(bool disposing);
    virtual void DisposeManagedObjects() = 0;
    virtual void DisposeUnmanagedObjects() {}

    /// The finaliser's work, for the most derived destructor: the unmanaged parts, unless disposed. A failure is
    /// logged, since it cannot leave a destructor.
    void Finalize() noexcept;

private:
    bool m_Disposed = false;
};

} // namespace Velk
