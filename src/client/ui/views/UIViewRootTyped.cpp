/*
 * Opens, closes and looks up views by their `UIViewType`, by combining the root's entity and
 * push-state operations. OpenAndPush records the view being left in `m_PushStates`, keyed by the
 * view opened after it. Both CloseAndBack forms go back only when the newest state was recorded
 * for the view being closed, so they depend on an earlier push.
 */
#include "client/ui/views/UIView.h"
#include "client/ui/views/UIViewRoot.h"

namespace Velk
{

UIView* UIViewRoot::Open(const UIViewType& type, const std::optional<UIStyle>& style, Engine::Ref<UIContext> context,
                         bool notAddCanvas)
{
    return Open(type, std::string(), style, std::move(context), notAddCanvas);
}

void UIViewRoot::Close(const UIViewType& type, bool destroy, bool checkState)
{
    if (const EntityRef entity = TryGet(type, false))
        Close(entity, destroy, checkState, false);
}

UIView* UIViewRoot::OpenAndClose(const UIViewType& openType, const UIViewType& closeType,
                                 const std::optional<UIStyle>& style, Engine::Ref<UIContext> context, bool destroy)
{
    Close(closeType, destroy, true);
    return Open(openType, style, std::move(context), false);
}

void UIViewRoot::OpenOrClose(const UIViewType& type, const std::optional<UIStyle>& style,
                             Engine::Ref<UIContext> context, bool destroy)
{
    if (TryGet(type, false))
        Close(type, destroy, true);
    else
        Open(type, style, std::move(context), false);
}

UIView* UIViewRoot::OpenAndPush(const UIViewType& openType, const UIViewType& pushType,
                                const std::optional<UIStyle>& style, Engine::Ref<UIContext> context, bool destroy)
{
    if (const EntityRef pushed = TryGet(pushType, false))
    {
        // Recorded before the close, while the entity is still there. The key holds the address of
        // `openType`, so that object has to outlive the state; `UIViewType::Of` hands out a static
        // one.
        Push(pushed, ViewKey{{}, &openType});
        Close(pushed, destroy, false, true);
    }
    return Open(openType, style, std::move(context), false);
}

UIView* UIViewRoot::CloseAndBack(const UIViewType& closeType, bool destroy)
{
    Close(closeType, destroy, false);
    // The view is already closed when this returns null; null only says that no view was reopened.
    if (m_PushStates.empty() || !SameKey(m_PushStates.back().next, ViewKey{{}, &closeType}))
        return nullptr;
    // Copied, because the pop destroys the element.
    const State newest = m_PushStates.back();
    m_PushStates.pop_back();
    return Reopen(newest);
}

UIView* UIViewRoot::CloseAndBack(const UIViewType& closeType, const UIViewType& backType, bool destroy)
{
    Close(closeType, destroy, false);
    if (m_PushStates.empty() || !SameKey(m_PushStates.back().next, ViewKey{{}, &closeType}))
        return nullptr;
    const int index = NewestStateOf(ViewKey{{}, &backType});
    if (index < 0)
        return nullptr;
    // Copied before the states are cleared, since `index` and references into the list may not
    // survive that.
    const State back = m_PushStates[static_cast<std::size_t>(index)];
    ClearPushStates(index);
    return Reopen(back);
}

UIView* UIViewRoot::Get(const UIViewType& type, bool checkInvisible) const
{
    const EntityRef entity = TryGet(type, checkInvisible);
    return entity ? entity->view.get() : nullptr;
}

} // namespace Velk
