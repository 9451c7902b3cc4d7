#pragma once

#include "base/Ref.h"
#include "client/ui/tween/TweenSet.h"
#include "client/ui/views/UIViewTween.h"

namespace Velk
{

/// A view's animation made of a tween set, as the view's template holds it. Members that scripts destroy are
/// passed over, so that a view always opens, closes and reopens.
class UIViewTweenSet final : public UIViewTween
{
public:
    explicit UIViewTweenSet(Engine::Ref<TweenExtension::TweenSet> set) : m_Set(std::move(set)) {}

    const Engine::Ref<TweenExtension::TweenSet>& set() const noexcept { return m_Set; }

    int count() const override { return m_Set->Count(); }
    /// A set that lost a member to a script is not played: the view opens or closes without it.
    void Play() override
    {
        if (m_Set->Intact())
            m_Set->Play(nullptr, nullptr);
    }
    /// A set whose last member was destroyed can never end: the view does not wait for it.
    bool isPlaying() const override { return m_Set->IsPlaying() && m_Set->HasLast(); }
    void Complete() override { m_Set->StopRemaining(); }
    void Rewind() override { m_Set->RewindRemaining(); }

private:
    Engine::Ref<TweenExtension::TweenSet> m_Set;
};

} // namespace Velk
