/*
 * Queues layout roots for the next canvas update and runs the two-axis rebuild on them. Marking a
 * rect climbs to the topmost group of the unbroken chain above it and keeps one queue entry per
 * root in a shared map, registered with the canvas update registry. The registry drives that entry
 * through its rebuild, and its completion call takes it out of the map again. The map owns the
 * entries while the registry merely refers to them, so an entry that may still be registered has
 * to be unregistered before it is destroyed. An immediate rebuild bypasses the queue and runs the
 * same four passes on the spot.
 */
#include "ui/LayoutRebuilder.h"

#include "base/Services.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/CanvasUpdateRegistry.h"
#include "ui/LayoutInterfaces.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine
{
namespace
{
// Usable means active and enabled. The pointers are borrowed from the object's components and keep
// the order in which those are listed.
template <class I>
std::vector<I*> UsableOf(const RectTransform& rect)
{
    std::vector<I*> found;
    for (const auto& component : rect.sceneObject().components())
        if (auto* typed = dynamic_cast<I*>(component.get()); typed && component->isActiveAndEnabled())
            found.push_back(typed);
    return found;
}

// Inactive children and children without a rect transform take no part in a layout.
std::vector<RectTransform*> ChildRects(const RectTransform& rect)
{
    std::vector<RectTransform*> children;
    const SceneObject& object = rect.sceneObject();
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (RectTransform* child = object.child(i).rectTransform(); child && object.child(i).activeInHierarchy())
            children.push_back(child);
    return children;
}

/// Gathers sizes: a rect without layout elements ends the walk; a group's children go first.
void Calculate(RectTransform& rect, const std::function<void(ILayoutElement&)>& action)
{
    const std::vector<ILayoutElement*> elements = UsableOf<ILayoutElement>(rect);
    if (elements.empty())
        return;
    // Children are visited only below a group, since a group's own sizes are built from what its
    // children have just offered.
    if (!UsableOf<ILayoutGroup>(rect).empty())
        for (RectTransform* child : ChildRects(rect))
            Calculate(*child, action);
    for (ILayoutElement* element : elements)
        action(*element);
}

/// Sets sizes: the object's own size first, then what places its children, then the children.
void Control(RectTransform& rect, const std::function<void(ILayoutController&)>& action)
{
    const std::vector<ILayoutController*> controllers = UsableOf<ILayoutController>(rect);
    if (controllers.empty())
        return;
    // A self controller may change the size of this object, and a group then places the children
    // within that size, so the groups have to wait for the second loop.
    for (ILayoutController* controller : controllers)
        if (dynamic_cast<ILayoutSelfController*>(controller))
            action(*controller);
    for (ILayoutController* controller : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(controller))
            action(*controller);
    // The walk ends at a child without a controller, so a layout further down below a plain rect
    // is not reached from here and needs a root of its own.
    for (RectTransform* child : ChildRects(rect))
        Control(*child, action);
}

// Widths are final before heights are gathered, so an element may derive its height from its
// width, as wrapped text does. Within an axis, Control relies on the sizes that Calculate has just
// refreshed.
void RebuildNow(RectTransform& rect)
{
    Calculate(rect, [](ILayoutElement& element) { element.CalculateLayoutInputHorizontal(); });
    Control(rect, [](ILayoutController& controller) { controller.SetLayoutHorizontal(); });
    Calculate(rect, [](ILayoutElement& element) { element.CalculateLayoutInputVertical(); });
    Control(rect, [](ILayoutController& controller) { controller.SetLayoutVertical(); });
}

// A null parent or a plain transform fails the cast, which is what ends the climb in
// MarkLayoutForRebuild.
bool IsGroup(const Transform* transform)
{
    const auto* rect = dynamic_cast<const RectTransform*>(transform);
    return rect && !UsableOf<ILayoutGroup>(*rect).empty();
}

/// One queued layout root.
class QueuedLayout final : public ICanvasElement
{
public:
    explicit QueuedLayout(RectTransform& root) : m_Root(&root) {}
    bool alive() const { return static_cast<bool>(m_Root); }

    void Rebuild(CanvasUpdate stage) override
    {
        // The handle tests false once the root is destroyed, so a rebuild that outlived its rect
        // does nothing.
        if (stage == CanvasUpdate::Layout && m_Root)
            RebuildNow(*m_Root);
    }
    Transform& elementTransform() override { return *m_Root; }
    void LayoutComplete() override;

private:
    Handle<RectTransform> m_Root;
};

struct RebuilderState
{
    // The key is an address that a later rect may reuse, so a match counts only while the entry is
    // alive.
    std::unordered_map<const RectTransform*, std::unique_ptr<QueuedLayout>> queued;

    // Unregistering comes first because the entries are freed right after this body, when the map
    // is destroyed.
    ~RebuilderState()
    {
        for (auto& [rect, rebuild] : queued)
            CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*rebuild);
    }
};

/// Drops the rebuilds whose roots were destroyed before their pass.
void SweepDead(std::unordered_map<const RectTransform*, std::unique_ptr<QueuedLayout>>& queued)
{
    std::erase_if(queued,
                  [](auto& entry)
                  {
                      if (entry.second->alive())
                          return false;
                      CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*entry.second);
                      return true;
                  });
}

void QueuedLayout::LayoutComplete()
{
    auto& queued = Service<RebuilderState>().queued;
    const auto found = queued.find(m_Root.TryGet());
    // The identity test keeps a newer entry that has taken over the same key. Erasing destroys
    // this object, so nothing may touch a member afterwards.
    if (found != queued.end() && found->second.get() == this)
        queued.erase(found); // the last use of this
}
} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect)
{
    if (rect.IsDestroyed() || !rect.sceneObject().activeInHierarchy())
        return;
    RectTransform* root = &rect;
    // With groups A above B above the rect, the root becomes A; with a plain rect between A and
    // the rect, the climb stops at once and the rect is its own root. The cast holds because
    // IsGroup has just found a rect transform.
    for (Transform* up = rect.parent(); IsGroup(up); up = up->parent())
        root = static_cast<RectTransform*>(up);
    // A rect below a group goes on even without a controller of its own, because the group has to
    // place it anew.
    if (root == &rect && UsableOf<ILayoutController>(rect).empty())
        return;
    // The registry is made first, so that it outlives the rebuilds that it may still list.
    (void)CanvasUpdateRegistry::IsRebuildingLayout();
    auto& queued = Service<RebuilderState>().queued;
    // Entries of destroyed roots can stay in the map, so they are swept once it holds more than
    // 256.
    if (queued.size() > 256)
        SweepDead(queued);
    // The lookup creates an empty slot for a new root. Marking the same live root again finds its
    // entry and returns, so many changes cost one rebuild.
    auto& slot = queued[root];
    if (slot && slot->alive())
        return;
    // A slot whose rect is gone (and whose address is now another's) is replaced.
    if (slot)
        CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*slot);
    slot = std::make_unique<QueuedLayout>(*root);
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*slot, *root);
}

// It starts at this rect without climbing to the groups above, and leaves a rebuild that is
// already queued in place.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect)
{
    if (!rect.IsDestroyed())
        RebuildNow(rect);
}

} // namespace Engine
