#pragma once

namespace Velk
{

/// What a view root needs of a view's open or close animation: how many tweens it holds, and to play, ask,
/// complete at once and rewind it. A view's animation set answers through this, so the root does not depend
/// on how the animations are made.
class UIViewTween
{
public:
    virtual ~UIViewTween() = default;

    virtual int count() const = 0;
    virtual void Play() = 0;
    virtual bool isPlaying() const = 0;
    /// Ends every tween at once at its end value, with its callbacks.
    virtual void Complete() = 0;
    virtual void Rewind() = 0;
};

} // namespace Velk
