/*
 * Gives access to the one shared service and clears records for their pools, so that a reset
 * record keeps no reference to a view, an entity or a context.
 */
#include "client/ui/views/UIViewRootShared.h"

#include "base/Services.h"
#include "client/ui/views/UIContext.h"
#include "client/ui/views/UIView.h"

namespace Velk
{

UIViewRootShared& UIViewRootShared::Get()
{
    return Engine::Service<UIViewRootShared>();
}

void UIViewRootShared::ResetEntity(const Engine::Ref<UIViewRoot::Entity>& entity)
{
    // The style stays: the next open writes it.
    entity->view = nullptr;
    entity->phase.reset();
    entity->focused = false;
    entity->fastFocused = false;
    entity->isDelayClosing = false;
}

void UIViewRootShared::ResetOpening(const Engine::Ref<UIViewRoot::Opening>& opening)
{
    opening->entity = nullptr;
    opening->context = nullptr;
    opening->interrupted = false;
    // Issued serials start at 1, so a reset record matches none of them.
    opening->serial = 0;
}

void UIViewRootShared::ResetClosing(const Engine::Ref<UIViewRoot::Closing>& closing)
{
    *closing = UIViewRoot::Closing{};
}

} // namespace Velk
