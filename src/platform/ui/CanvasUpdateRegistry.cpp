/*
 * Queues elements that need a layout or graphic rebuild and works both queues off once per canvas
 * update, driven by the player's layout event or by a forced call. An update first raises the
 * will-render event, in which canvases place themselves, then rebuilds layouts, then graphics.
 * Each pass takes its whole queue before it starts, so what is registered for that same queue
 * meanwhile waits for the next update.
 */
#include "ui/CanvasUpdateRegistry.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "base/Services.h"
#include "scene/Player.h"
#include "scene/Transform.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace Engine
{
namespace
{
// The element is a plain pointer, so `life` tells whether it may still be used; check it before
// each access.
struct Queued
{
    ICanvasElement* element;
    Handle<Object> life;
};

// `entries` keeps the order of registration and `members` makes the duplicate check quick; both
// must change together.
struct Queue
{
    std::vector<Queued> entries;
    std::unordered_set<ICanvasElement*> members;

    bool Add(ICanvasElement& element, const Object& life)
    {
        // An element already waiting is not queued twice; the caller gets false.
        if (!members.insert(&element).second)
            return false;
        entries.push_back({&element, Handle<Object>(const_cast<Object*>(&life))});
        return true;
    }
    void Remove(ICanvasElement& element)
    {
        if (members.erase(&element) == 0)
            return;
        std::erase_if(entries, [&](const Queued& queued) { return queued.element == &element; });
    }
    std::vector<Queued> Take()
    {
        // Clearing the members lets an element register again while the taken entries are being
        // worked.
        members.clear();
        return std::exchange(entries, {});
    }
};

struct RegistryState
{
    Queue layouts;
    Queue graphics;
    bool inLayout = false;
    bool inGraphics = false;
    long long layoutRebuilds = 0;
    long long graphicRebuilds = 0;
    Event<> willRender;
    Player* player = nullptr;
    Event<>::Handler update = []
    {
        CanvasUpdateRegistry::ForceUpdateCanvases();
    };

    RegistryState()
    {
        try
        {
            player = &Player::Current();
            player->onLayout.Add(update);
        }
        catch (const InvalidOperationFailure&)
        {
            player = nullptr; // a bare service host: updates run when forced
        }
    }
    // Undoes the constructor's `Add`; with no player nothing was added.
    ~RegistryState()
    {
        if (player)
            player->onLayout.Remove(update);
    }
};

RegistryState& State()
{
    return Service<RegistryState>();
}

// The number of ancestors: 0 for a root, 2 for a grandchild of one.
int Depth(ICanvasElement& element)
{
    int depth = 0;
    for (const Transform* up = element.elementTransform().parent(); up; up = up->parent())
        ++depth;
    return depth;
}

/// One element's stage; a failure is logged and the pass goes on with the others.
template <class Step>
void Guarded(const Queued& queued, Step step)
{
    // Checked at every call, since an earlier element's step in the same pass may have destroyed
    // this one.
    if (!queued.life)
        return;
    try
    {
        step(*queued.element);
    }
    catch (const std::exception& failure)
    {
        // A `Failure` gives its full text, other exceptions only `what()`. An exception let out
        // here would skip the reset of the pass flag, and later updates would return at once.
        const auto* typed = dynamic_cast<const Failure*>(&failure);
        Log::Exception(std::string(typed ? typed->FullText() : failure.what()) + " (in a canvas update)");
    }
}

void RebuildLayouts(RegistryState& state)
{
    std::vector<Queued> layouts = state.layouts.Take();
    if (layouts.empty())
        return;
    std::vector<std::pair<int, std::size_t>> order;
    // Dead entries are left out here because `Depth` already reads through the element pointer.
    for (std::size_t i = 0; i < layouts.size(); ++i)
        if (layouts[i].life)
            order.emplace_back(Depth(*layouts[i].element), i);
    // Parents come before their children, and the stable sort keeps elements of equal depth in the
    // order they registered.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    state.inLayout = true;
    // The stage is the outer loop: every element finishes `Prelayout` before the first one starts
    // `Layout`.
    for (const CanvasUpdate stage : {CanvasUpdate::Prelayout, CanvasUpdate::Layout, CanvasUpdate::PostLayout})
        for (const auto& [depth, index] : order)
            Guarded(layouts[index], [stage](ICanvasElement& element) { element.Rebuild(stage); });
    // Counts each element once per pass, not once per stage.
    state.layoutRebuilds += static_cast<long long>(order.size());
    for (const auto& [depth, index] : order)
        Guarded(layouts[index], [](ICanvasElement& element) { element.LayoutComplete(); });
    state.inLayout = false;
}

void RebuildGraphics(RegistryState& state)
{
    std::vector<Queued> graphics = state.graphics.Take();
    if (graphics.empty())
        return;
    state.inGraphics = true;
    // Graphics run in the order of registration, without a sort by depth, again one whole stage at
    // a time.
    for (const CanvasUpdate stage : {CanvasUpdate::PreRender, CanvasUpdate::LatePreRender})
        for (const Queued& queued : graphics)
            Guarded(queued, [stage](ICanvasElement& element) { element.Rebuild(stage); });
    state.graphicRebuilds += static_cast<long long>(graphics.size());
    for (const Queued& queued : graphics)
        Guarded(queued, [](ICanvasElement& element) { element.GraphicUpdateComplete(); });
    state.inGraphics = false;
}
} // namespace

bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement& element, const Object& life)
{
    return State().layouts.Add(element, life);
}

bool CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(ICanvasElement& element, const Object& life)
{
    return State().graphics.Add(element, life);
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement& element)
{
    // Takes the element out of the waiting queues only; a pass under way works from the list it
    // has already taken.
    RegistryState& state = State();
    state.layouts.Remove(element);
    state.graphics.Remove(element);
}

bool CanvasUpdateRegistry::IsRebuildingLayout()
{
    return State().inLayout;
}

bool CanvasUpdateRegistry::IsRebuildingGraphics()
{
    return State().inGraphics;
}

void CanvasUpdateRegistry::ForceUpdateCanvases()
{
    RegistryState& state = State();
    // Not from inside an update: the queues being worked are already taken.
    if (state.inLayout || state.inGraphics)
        return;
    // The order matters: placement may queue layouts and layouts may queue graphics, and both are
    // then still handled in this same update.
    state.willRender.Invoke();
    RebuildLayouts(state);
    RebuildGraphics(state);
}

Event<>& CanvasUpdateRegistry::onWillRenderCanvases()
{
    return State().willRender;
}

long long CanvasUpdateRegistry::layoutRebuildCount()
{
    return State().layoutRebuilds;
}

long long CanvasUpdateRegistry::graphicRebuildCount()
{
    return State().graphicRebuilds;
}

} // namespace Engine
