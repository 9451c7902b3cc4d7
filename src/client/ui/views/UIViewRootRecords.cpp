/*
 * Finds records in the root's entity list and its two step queues, and gives finished steps back
 * to the shared pools. The TryGet and Find lookups start at the end of a list, so newer records
 * come first. Queued tells the update pass whether a step it copied is still the same one.
 */
#include "base/Reversed.h"
#include "client/ui/views/UIContext.h"
#include "client/ui/views/UIScriptableView.h"
#include "client/ui/views/UIViewRoot.h"
#include "client/ui/views/UIViewRootShared.h"

#include <algorithm>

namespace Velk
{

// Releases the context once no listed view, queued opening or push state refers to it. If two
// views share one, closing the first releases nothing while the second still holds it.
void UIViewRoot::ReleaseContext(const Engine::Ref<UIContext>& context) const
{
    if (!context)
        return;
    for (const EntityRef& record : m_Entities)
        if (record->view && record->view->context == context)
            return;
    for (const auto& opening : m_Openings)
        if (opening->context == context)
            return;
    for (const State& state : m_PushStates)
        if (state.context == context)
            return;
    UIContext::Release(context);
}

void UIViewRoot::RemoveEntity(const EntityRef& entity)
{
    const auto found = std::find(m_Entities.begin(), m_Entities.end(), entity);
    if (found != m_Entities.end())
        m_Entities.erase(found);
}

UIViewRoot::EntityRef UIViewRoot::TryGet(const std::string& ident, bool checkInvisible) const
{
    for (const auto& record : Engine::Reversed(m_Entities))
    {
        const auto* view = record->view ? dynamic_cast<const UIScriptableView*>(record->view.get()) : nullptr;
        if (!view || (!checkInvisible && !record->live()))
            continue;
        if (view->ident() == ident)
            return record;
    }
    return nullptr;
}

// The newest record of the exact type decides: if it is not live and checkInvisible is off, the
// result is null even when an older one is live. The lookup by ident goes on to older records
// instead.
UIViewRoot::EntityRef UIViewRoot::TryGet(const UIViewType& type, bool checkInvisible) const
{
    for (const auto& record : Engine::Reversed(m_Entities))
    {
        const UIView* view = record->view.get();
        if (view && std::type_index(typeid(*view)) == type.id)
            return checkInvisible || record->live() ? record : nullptr;
    }
    return nullptr;
}

// An interrupted opening counts as absent, though it stays queued until it is dropped.
Engine::Ref<UIViewRoot::Opening> UIViewRoot::FindOpening(const EntityRef& entity) const
{
    for (const auto& opening : Engine::Reversed(m_Openings))
        if (opening->entity == entity && !opening->interrupted)
            return opening;
    return nullptr;
}

Engine::Ref<UIViewRoot::Closing> UIViewRoot::FindClosing(const EntityRef& entity) const
{
    for (const auto& closing : Engine::Reversed(m_Closings))
        if (closing->entity == entity && !closing->interrupted)
            return closing;
    return nullptr;
}

// Both tests are needed. A step copied with serial 7 and since reused with serial 12 is queued at
// the same address, yet 12 differs from 7 and the result is false.
bool UIViewRoot::Queued(const Engine::Ref<Opening>& opening, std::uint64_t serial) const
{
    return opening->serial == serial && std::find(m_Openings.begin(), m_Openings.end(), opening) != m_Openings.end();
}

bool UIViewRoot::Queued(const Engine::Ref<Closing>& closing, std::uint64_t serial) const
{
    return closing->serial == serial && std::find(m_Closings.begin(), m_Closings.end(), closing) != m_Closings.end();
}

void UIViewRoot::Unqueue(const Engine::Ref<Opening>& opening)
{
    const auto found = std::find(m_Openings.begin(), m_Openings.end(), opening);
    if (found == m_Openings.end())
        return;
    // Keeps the record alive past the erase, as the argument may itself refer to the erased
    // element.
    const Engine::Ref<Opening> held = *found;
    m_Openings.erase(found);
    UIViewRootShared::Get().openingPool.Release(held);
}

void UIViewRoot::Unqueue(const Engine::Ref<Closing>& closing)
{
    const auto found = std::find(m_Closings.begin(), m_Closings.end(), closing);
    if (found == m_Closings.end())
        return;
    const Engine::Ref<Closing> held = *found;
    m_Closings.erase(found);
    UIViewRootShared::Get().closingPool.Release(held);
}

} // namespace Velk
