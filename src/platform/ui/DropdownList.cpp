/*
 * Builds, places, fades and destroys the list that Dropdown shows. ValidTemplateToggle must have
 * accepted the template first, since BuildList and AddItems use the template and the item's parent
 * without checking them again. BuildList copies the template, AddItems fills and sizes the copy,
 * FitList adjusts its height and direction, and MakeBlocker puts a click catcher beneath it. Parts
 * of the template are found again in a copy by their path of child indices. FadeList then runs
 * across frames, holding the list by handle because DestroyListNow may remove it in between.
 */
#include "base/Log.h"
#include "scene/Instantiate.h"
#include "scene/SceneObject.h"
#include "scene/Time.h"
#include "scene/Transform.h"
#include "scene/World.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Dropdown.h"
#include "ui/DropdownItem.h"
#include "ui/GraphicRaycaster.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

#include <algorithm>
#include <optional>

namespace Engine
{
namespace
{
using Path = std::vector<int>;

/// The child indices that lead from `root` down to `target`; none when `target` is not `root` or below it.
std::optional<Path> PathFrom(const SceneObject& root, const SceneObject& target)
{
    // Indices are gathered from the target upwards and then reversed: the second child of the
    // root's first child gives 1, 0 and returns {0, 1}. The root itself gives an empty path, which
    // is not the same as none.
    Path path;
    for (const SceneObject* at = &target; at; at = at->parent())
    {
        if (at == &root)
        {
            std::reverse(path.begin(), path.end());
            return path;
        }
        path.push_back(at->transform().GetSiblingIndex());
    }
    return std::nullopt;
}

SceneObject* Follow(SceneObject& root, const Path& path)
{
    SceneObject* at = &root;
    for (const int index : path)
    {
        // A copy whose children no longer match the original gives null instead of a wrong index.
        if (index < 0 || static_cast<std::size_t>(index) >= at->childCount())
            return nullptr;
        at = &at->child(static_cast<std::size_t>(index));
    }
    return at;
}

/// The counterpart in a copy of `copyRoot` of a component below the original `root`.
template <class T>
T* Counterpart(const SceneObject& root, const T* original, SceneObject& copyRoot)
{
    if (!original)
        return nullptr;
    // This relies on the copy having its children in the same order as the original along the
    // path.
    const auto path = PathFrom(root, original->sceneObject());
    SceneObject* found = path ? Follow(copyRoot, *path) : nullptr;
    return found ? found->GetComponent<T>() : nullptr;
}

template <class T>
T& Ensure(SceneObject& object)
{
    T* existing = object.GetComponent<T>();
    return existing ? *existing : object.AddComponent<T>();
}

/// The top edge of a rectangle in its parent's space.
float TopInParent(const RectTransform& rect)
{
    // The rectangle is measured from its pivot: a local y of -40, a lower edge at -10 and a height
    // of 20 put the top at -30.
    const RectTransform::Rect own = rect.rect();
    return rect.localPosition().y + own.y + own.height;
}

void MoveTopTo(RectTransform& rect, float top)
{
    const glm::vec2 at = rect.anchoredPosition();
    // Moving by the difference between the two edges works for whatever anchors and pivot the
    // rectangle has.
    rect.SetAnchoredPosition({at.x, at.y + top - TopInParent(rect)});
}

/// The rectangle's vertical extent in the space of `canvas`.
glm::vec2 VerticalExtentIn(const RectTransform& rect, const Transform& canvas)
{
    glm::vec3 corners[4];
    rect.GetWorldCorners(corners);
    float low = 0, high = 0;
    for (int i = 0; i < 4; ++i)
    {
        const float y = canvas.InverseTransformPoint(corners[i]).y;
        // The first corner sets both bounds, so the starting zeros never count as part of the
        // extent.
        low = i == 0 ? y : std::min(low, y);
        high = i == 0 ? y : std::max(high, y);
    }
    return {low, high};
}

/// Mirrors a rectangle's vertical placement within its parent, for a list that opens upwards instead.
void FlipVertically(RectTransform& rect)
{
    // Everything is read before anything is written, because each new anchor comes from the
    // opposite old one. Anchors at y 0 with pivot 1 and position -2, a list hanging below its
    // parent, become anchors at 1 with pivot 0 and position 2, the same list standing on top of
    // it.
    const glm::vec2 pivot = rect.pivot(), anchorMin = rect.anchorMin(), anchorMax = rect.anchorMax();
    const glm::vec2 at = rect.anchoredPosition();
    rect.SetAnchorMin({anchorMin.x, 1 - anchorMax.y});
    rect.SetAnchorMax({anchorMax.x, 1 - anchorMin.y});
    rect.SetPivot({pivot.x, 1 - pivot.y});
    rect.SetAnchoredPosition({at.x, -at.y});
}
} // namespace

Toggle* Dropdown::ValidTemplateToggle() const
{
    const auto invalid = [this](const char* why) -> Toggle*
    {
        Log::Error("Dropdown '{}': {}", sceneObject().name(), why);
        return nullptr;
    };
    const RectTransform* shownList = m_Template.TryGet();
    if (!shownList)
        return invalid("it has no template for its list");
    // A path from the template to the control means the control is inside it, and each copy of the
    // template would then hold another drop-down.
    if (PathFrom(shownList->sceneObject(), sceneObject()))
        return invalid("its template must not hold the drop-down itself");
    // The argument includes inactive objects, which is needed because the template is kept
    // inactive.
    auto* itemToggle = shownList->sceneObject().GetComponentInChildren<Toggle>(true);
    if (!itemToggle)
        return invalid("its template has no item with a Toggle");
    const SceneObject& item = itemToggle->sceneObject();
    // AddItems resizes the item's parent and lines the copies up in it, so the parent must exist
    // and be a rect transform.
    if (&item == &shownList->sceneObject() || !item.parent() || !item.parent()->rectTransform())
        return invalid("its template's item must be a rect transform below the template");
    // From outside the item there is no path to follow into its copies, so the options' texts
    // could not be filled in.
    if (m_ItemText && !PathFrom(item, m_ItemText->sceneObject()))
        return invalid("its item text must be on the template's item or below it");
    if (m_ItemImage && !PathFrom(item, m_ItemImage->sceneObject()))
        return invalid("its item image must be on the template's item or below it");
    return itemToggle;
}

SceneObject* Dropdown::BuildList(Toggle& itemToggle)
{
    SceneObject& source = m_Template->sceneObject();
    // Looked up before the copy is made, so a failure leaves no stray object behind.
    const Canvas* own = sceneObject().GetComponentInParent<Canvas>();
    if (!own)
    {
        Log::Error("Dropdown '{}': it is not under a canvas, so its list has nowhere to show", sceneObject().name());
        return nullptr;
    }
    SceneObject* parent = source.parent();
    SceneObject& list = Instantiate(source, parent ? &parent->transform() : nullptr);
    list.SetName("Dropdown List");
    // The list sorts above the rest of the UI and hears the pointer through a raycaster of its own.
    auto& listCanvas = Ensure<Canvas>(list);
    // A template with a canvas of its own keeps the sorting order set there.
    if (!source.GetComponent<Canvas>())
        listCanvas.sortingOrder = kListSortingOrder;
    listCanvas.overrideSorting = true;
    Ensure<GraphicRaycaster>(list);
    // Starts invisible, so the list does not flash at full strength before its fade begins.
    Ensure<CanvasGroup>(list).SetAlpha(0);
    AddItems(list, itemToggle);
    list.SetActive(true);
    // One below whatever order the list ended up with: 29999 for the default, so the list stays
    // clickable and the rest of the UI is covered.
    m_Blocker = &MakeBlocker(own->rootCanvas(), listCanvas.sortingOrder - 1);
    return &list;
}

void Dropdown::AddItems(SceneObject& list, Toggle& itemToggle)
{
    SceneObject& source = m_Template->sceneObject();
    // Everything from here on works on the copy's own item; the template is only read.
    Toggle* modelToggle = Counterpart(source, &itemToggle, list);
    SceneObject& model = modelToggle->sceneObject();
    RectTransform& content = *model.parent()->rectTransform();
    RectTransform& modelRect = *model.rectTransform();
    const float itemHeight = modelRect.rect().height;
    // The gap between the top of the content and the top of the item, measured before the content
    // is resized and restored afterwards.
    const float topMargin = content.rect().y + content.rect().height - TopInParent(modelRect);
    m_Items.clear();
    for (std::size_t i = 0; i < m_Options.size(); ++i)
    {
        const OptionData& option = m_Options[i];
        Toggle& toggle = Instantiate(*modelToggle, &content.transform());
        SceneObject& object = toggle.sceneObject();
        object.SetName("Item " + std::to_string(i) + ": " + option.text);
        object.SetActive(true);
        auto& item = object.AddComponent<DropdownItem>();
        item.dropdown = this;
        item.toggle = &toggle;
        // The path is taken from the template's item, where `m_ItemText` lives, and followed in
        // the new copy.
        item.text = Counterpart(itemToggle.sceneObject(), m_ItemText.TryGet(), object);
        item.image = Counterpart(itemToggle.sceneObject(), m_ItemImage.TryGet(), object);
        if (Text* text = item.text.TryGet())
            text->SetText(option.text);
        if (Image* image = item.image.TryGet())
        {
            image->SetSprite(option.image);
            image->SetEnabled(option.image != nullptr);
        }
        // Set without an event and before the listener is added, so marking the current option
        // does not count as a pick.
        toggle.SetIsOnWithoutNotify(static_cast<int>(i) == m_Value);
        // The listener holds a handle, not a reference, and so does nothing once the entry is
        // gone.
        const Handle<DropdownItem> picked(&item);
        toggle.onValueChanged.Add(
            [picked](bool)
            {
                if (DropdownItem* chosen = picked.TryGet(); chosen && chosen->dropdown)
                    chosen->dropdown->OnItemPicked(*chosen);
            });
        m_Items.emplace_back(&item);
    }
    // The model stays in the copy, hidden, so that the list keeps the template's shape.
    model.SetActive(false);
    // Whatever the content has beyond one item is kept as margin: content 28 high with an item of
    // 20 leaves 8, so three options need 68. With no options only the margin remains.
    const float margins = content.rect().height - itemHeight;
    const float contentHeight = static_cast<float>(m_Options.size()) * itemHeight + margins;
    // Adding the difference to the size delta gives the wanted height whatever the anchors span.
    content.SetSizeDelta(content.sizeDelta() + glm::vec2(0, contentHeight - content.rect().height));
    // Read again after the resize, since growing about the pivot may have moved the top edge.
    const float top = content.rect().y + content.rect().height - topMargin;
    for (std::size_t i = 0; i < m_Items.size(); ++i)
        MoveTopTo(*m_Items[i]->sceneObject().rectTransform(), top - static_cast<float>(i) * itemHeight);
    // Comes last because it compares the list with the content's final height.
    FitList(list, content);
}

void Dropdown::FitList(SceneObject& list, const RectTransform& content)
{
    RectTransform& listRect = *list.rectTransform();
    // A list taller than its items shrinks to them, keeping its top edge.
    const float spare = listRect.rect().height - content.rect().height;
    if (spare > 0)
    {
        listRect.SetSizeDelta(listRect.sizeDelta() - glm::vec2(0, spare));
        // Shrinking happens about the pivot, so the top drops by the part above it. With 40 to
        // spare, a pivot at 0.5 needs a move up of 20 and a pivot at 1 needs none.
        listRect.SetAnchoredPosition(listRect.anchoredPosition() + glm::vec2(0, spare * (1 - listRect.pivot().y)));
    }
    // A list that would run off the bottom of the screen opens upwards.
    const Canvas* own = sceneObject().GetComponentInParent<Canvas>();
    const Transform& root = own->rootCanvas().transform();
    const RectTransform* rootRect = own->rootCanvas().sceneObject().rectTransform();
    if (!rootRect)
        return;
    // Both are compared in the root canvas's space, so the scale and position of the objects in
    // between are accounted for.
    const glm::vec2 extent = VerticalExtentIn(listRect, root);
    if (extent.x < rootRect->rect().y)
        FlipVertically(listRect);
}

SceneObject& Dropdown::MakeBlocker(const Canvas& root, int sortingOrder)
{
    SceneObject& blocker = SceneObject::Create("Blocker", &root.transform());
    RectTransform& rect = blocker.UseRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // With the anchors at opposite corners, a zero size delta makes the blocker exactly as large
    // as the root canvas and keeps it so when the canvas is resized.
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    auto& canvas = blocker.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
    blocker.AddComponent<GraphicRaycaster>();
    // Fully transparent, but needed to give the raycaster a graphic that the pointer can hit.
    blocker.AddComponent<Image>().SetColor({0, 0, 0, 0});
    auto& button = blocker.AddComponent<Button>();
    button.SetTransition(Selectable::Transition::None);
    // Only a click reaches it: the keys never select it, so that they keep working the list.
    Navigation navigation = button.navigation();
    navigation.mode = Navigation::Mode::None;
    button.SetNavigation(navigation);
    // The drop-down may be destroyed before the blocker is clicked, so the click goes through a
    // handle.
    const Handle<Dropdown> self(this);
    button.onClick.Add(
        [self]
        {
            if (Dropdown* dropdown = self.TryGet())
                dropdown->Hide();
        });
    return blocker;
}

void Dropdown::DestroyListNow()
{
    // Covers a list in any state, open or fading, and clears each handle at once. A repeated call,
    // as when OnDestroy follows OnDisable, finds nothing left to do.
    for (Handle<SceneObject>* shown : {&m_List, &m_Closing, &m_Blocker})
    {
        if (SceneObject* object = shown->TryGet())
            Destroy(object);
        *shown = nullptr;
    }
    m_Items.clear();
}

Routine Dropdown::FadeList(Handle<SceneObject> list, float from, float to, bool destroyAfter)
{
    float elapsed = 0;
    // Tested again after each frame's wait; a list destroyed meanwhile simply ends the routine.
    while (list)
    {
        auto* group = list->GetComponent<CanvasGroup>();
        // With a duration of 0.15, 0.06 seconds in gives 0.4, so a closing list is at alpha 0.6. A
        // duration of zero or less finishes in the first pass without waiting a frame.
        const float done = alphaFadeSpeed > 0 ? std::min(1.0f, elapsed / alphaFadeSpeed) : 1.0f;
        if (group)
        {
            group->SetAlpha(from + (to - from) * done);
            // A closing list lets clicks through at once.
            if (destroyAfter)
                group->SetBlocksRaycasts(false);
        }
        if (done >= 1)
            break;
        co_await NextFrame();
        // Unscaled time lets the fade run on while game time is slowed or paused.
        elapsed += Time::unscaledDeltaTime();
    }
    if (destroyAfter && list)
    {
        Destroy(list.TryGet());
        // Cleared only if it still names this list, so that another list's entry is not lost.
        if (m_Closing == list)
            m_Closing = nullptr;
    }
}

} // namespace Engine
