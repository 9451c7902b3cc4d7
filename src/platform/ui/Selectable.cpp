/*
 * Tracks whether the pointer is inside, the left button is down and the object is selected, and
 * turns these flags into one visual state shown on a target graphic. Event handlers change a flag
 * and call `EvaluateAndTransition`, which derives the state and hands it to `DoStateTransition`.
 * Enabled controls sit in a shared service list, joined in `OnEnable` and left in `OnDisable`;
 * move events search it for the best neighbour. Selection itself belongs to the event system:
 * `Select` only asks for it, and `m_HasSelection` follows in `OnSelect` and `OnDeselect`.
 */
#include "ui/Selectable.h"

#include "base/Services.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/PointerEventData.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Engine
{
namespace
{
// The enabled selectables, held by handle so that a destroyed one reads as null instead of
// dangling.
struct SelectableList
{
    std::vector<Handle<Selectable>> usable;
};

glm::vec4 TintOf(const ColorBlock& colors, Selectable::SelectionState state)
{
    switch (state)
    {
    case Selectable::SelectionState::Normal:
        return colors.normalColor;
    case Selectable::SelectionState::Highlighted:
        return colors.highlightedColor;
    case Selectable::SelectionState::Pressed:
        return colors.pressedColor;
    case Selectable::SelectionState::Selected:
        return colors.selectedColor;
    case Selectable::SelectionState::Disabled:
        return colors.disabledColor;
    }
    return colors.normalColor;
}

Ref<Sprite> SpriteOf(const SpriteState& sprites, Selectable::SelectionState state)
{
    switch (state)
    {
    case Selectable::SelectionState::Highlighted:
        return sprites.highlightedSprite;
    case Selectable::SelectionState::Pressed:
        return sprites.pressedSprite;
    case Selectable::SelectionState::Selected:
        return sprites.selectedSprite;
    case Selectable::SelectionState::Disabled:
        return sprites.disabledSprite;
    // Normal has no sprite of its own: null goes to the image as its override.
    case Selectable::SelectionState::Normal:
        break;
    }
    return nullptr;
}
} // namespace

void Navigation::Describe(Fields<Navigation>& fields)
{
    fields.Add("mode", &Navigation::mode);
    fields.Add("selectOnUp", &Navigation::selectOnUp);
    fields.Add("selectOnDown", &Navigation::selectOnDown);
    fields.Add("selectOnLeft", &Navigation::selectOnLeft);
    fields.Add("selectOnRight", &Navigation::selectOnRight);
}

void Selectable::Describe(Fields<Selectable>& fields)
{
    fields.Add("navigation", &Selectable::navigation, &Selectable::SetNavigation);
    fields.Add("transition", &Selectable::transition, &Selectable::SetTransition);
    fields.Add("colors", &Selectable::colors, &Selectable::SetColors);
    fields.Add("spriteState", &Selectable::spriteState, &Selectable::SetSpriteState);
    fields.Add("interactable", &Selectable::interactable, &Selectable::SetInteractable);
    // Bound to the field itself, so loading it starts no transition; `OnEnable` applies the state.
    fields.Add("targetGraphic", &Selectable::m_TargetGraphic);
}

std::vector<Selectable*> Selectable::allSelectables()
{
    // A fresh copy of pointers, so callers may enable or disable controls while walking it; the
    // pointers are for use at once, not for keeping.
    std::vector<Selectable*> live;
    for (const auto& selectable : Service<SelectableList>().usable)
        if (Selectable* target = selectable.TryGet())
            live.push_back(target);
    return live;
}

void Selectable::SetInteractable(bool interactable)
{
    if (m_Interactable == interactable)
        return;
    m_Interactable = interactable;
    // A control that stops being interactable gives up the selection, so that keys do not reach it.
    EventSystem* system = EventSystem::current();
    if (!interactable && system && system->currentSelectedGameObject() == &sceneObject())
        system->SetSelectedGameObject(nullptr);
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const
{
    return m_Interactable && GroupsAllowInteraction();
}

bool Selectable::GroupsAllowInteraction() const
{
    return CanvasGroup::AllowsInteraction(sceneObject());
}

void Selectable::SetTransition(Transition transition)
{
    m_Transition = transition;
    // Appearance changes show at once, without a fade; on an inactive control they wait for
    // `OnEnable`.
    EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& colors)
{
    m_Colors = colors;
    EvaluateAndTransition(true);
}

void Selectable::SetSpriteState(const SpriteState& state)
{
    m_SpriteState = state;
    EvaluateAndTransition(true);
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    m_TargetGraphic = graphic;
    EvaluateAndTransition(true);
}

Image* Selectable::image() const
{
    return dynamic_cast<Image*>(m_TargetGraphic.TryGet());
}

Selectable::SelectionState Selectable::currentSelectionState() const
{
    // The order is the priority: a pressed control that is also selected shows as Pressed.
    // Dragging off it with the button held shows Selected, or Normal without the selection, and
    // coming back shows Pressed again, as `m_PointerDown` lasts until the release.
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (m_PointerDown && m_PointerInside)
        return SelectionState::Pressed;
    if (m_HasSelection)
        return SelectionState::Selected;
    if (m_PointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::IsPressed() const
{
    return isActiveAndEnabled() && m_PointerDown && m_PointerInside;
}

bool Selectable::IsHighlighted() const
{
    return isActiveAndEnabled() && m_PointerInside && !m_PointerDown && !m_HasSelection;
}

void Selectable::Select()
{
    EventSystem* system = EventSystem::current();
    // Asking again while a selection change is under way would nest one change in another.
    if (system && !system->alreadySelecting())
        system->SetSelectedGameObject(&sceneObject());
}

void Selectable::Awake()
{
    if (!m_TargetGraphic)
        m_TargetGraphic = sceneObject().GetComponent<Graphic>();
}

void Selectable::OnEnable()
{
    Service<SelectableList>().usable.emplace_back(this);
    const EventSystem* system = EventSystem::current();
    // Asks the event system, since `OnDisable` cleared the flag and the object may be the selected
    // one already.
    m_HasSelection = system && system->currentSelectedGameObject() == &sceneObject();
    m_PointerDown = false;
    EvaluateAndTransition(true);
}

void Selectable::OnDisable()
{
    const Handle<Selectable> self(this);
    // Handles whose target is gone are swept out along with this one.
    std::erase_if(Service<SelectableList>().usable,
                  [&](const Handle<Selectable>& selectable) { return selectable == self || !selectable; });
    m_PointerInside = false;
    m_PointerDown = false;
    m_HasSelection = false;
    // Goes past `EvaluateAndTransition`, which does nothing on an inactive control and could
    // choose Disabled; the graphic is left in its normal look.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::EvaluateAndTransition(bool instant)
{
    if (!isActiveAndEnabled())
        return;
    DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    Graphic* graphic = m_TargetGraphic.TryGet();
    if (!graphic)
        return;
    switch (m_Transition)
    {
    case Transition::ColorTint:
        graphic->CrossFadeColor(TintOf(m_Colors, state) * m_Colors.colorMultiplier,
                                instant ? 0.0f : m_Colors.fadeDuration, true, true);
        break;
    case Transition::SpriteSwap:
        // Only an `Image` can swap sprites; with other graphics this does nothing. The swap has no
        // fade, so `instant` plays no part.
        if (Image* target = image())
            target->SetOverrideSprite(SpriteOf(m_SpriteState, state));
        break;
    case Transition::None:
        break;
    }
}

bool Selectable::IsLeftButton(const PointerEventData& eventData)
{
    return eventData.button == PointerEventData::InputButton::Left;
}

void Selectable::OnPointerEnter(PointerEventData&)
{
    m_PointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&)
{
    m_PointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerDown(PointerEventData& eventData)
{
    if (!IsLeftButton(eventData))
        return;
    EventSystem* system = EventSystem::current();
    // With navigation off a press does not select. The pressed flag below is set even on a control
    // that is not interactable, which shows as Disabled all the same.
    if (IsInteractable() && m_Navigation.mode != Navigation::Mode::None && system)
        system->SetSelectedGameObject(&sceneObject(), &eventData);
    m_PointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData)
{
    if (!IsLeftButton(eventData))
        return;
    m_PointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&)
{
    m_HasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&)
{
    m_HasSelection = false;
    EvaluateAndTransition();
}

void Selectable::OnMove(AxisEventData& eventData)
{
    Selectable* next = Navigate(eventData.moveDir);
    // An explicit neighbour may be inactive, unlike those from the shared list. The event is left
    // unused when there is nowhere to go.
    if (next && next->isActiveAndEnabled())
    {
        eventData.Use();
        next->Select();
    }
}

Selectable* Selectable::Navigate(MoveDirection direction) const
{
    switch (direction)
    {
    case MoveDirection::Left:
        return FindSelectableOnLeft();
    case MoveDirection::Right:
        return FindSelectableOnRight();
    case MoveDirection::Up:
        return FindSelectableOnUp();
    case MoveDirection::Down:
        return FindSelectableOnDown();
    case MoveDirection::None:
        break;
    }
    return nullptr;
}

Selectable* Selectable::FindSelectableOnLeft() const
{
    // Explicit links are final: an unset one gives null, with no search by position.
    if (m_Navigation.mode == Navigation::Mode::Explicit)
        return m_Navigation.selectOnLeft.TryGet();
    return FindInDirection({-1, 0}, Navigation::Mode::Horizontal);
}

Selectable* Selectable::FindSelectableOnRight() const
{
    if (m_Navigation.mode == Navigation::Mode::Explicit)
        return m_Navigation.selectOnRight.TryGet();
    return FindInDirection({1, 0}, Navigation::Mode::Horizontal);
}

Selectable* Selectable::FindSelectableOnUp() const
{
    if (m_Navigation.mode == Navigation::Mode::Explicit)
        return m_Navigation.selectOnUp.TryGet();
    return FindInDirection({0, 1}, Navigation::Mode::Vertical);
}

Selectable* Selectable::FindSelectableOnDown() const
{
    if (m_Navigation.mode == Navigation::Mode::Explicit)
        return m_Navigation.selectOnDown.TryGet();
    return FindInDirection({0, -1}, Navigation::Mode::Vertical);
}

/// The nearest interactable selectable whose position lies towards `direction`, favouring those straight ahead.
Selectable* Selectable::FindInDirection(glm::vec2 direction, Navigation::Mode allowed) const
{
    // Horizontal mode answers only left and right, Vertical only up and down, Automatic both; None
    // finds nothing.
    if (m_Navigation.mode != Navigation::Mode::Automatic && m_Navigation.mode != allowed)
        return nullptr;
    const glm::vec3 from = transform().position();
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* other : allSelectables())
    {
        // Navigation off works both ways: such a control is not found from others by this search.
        if (other == this || !other->IsInteractable() || other->m_Navigation.mode == Navigation::Mode::None)
            continue;
        const glm::vec3 to = other->transform().position();
        const glm::vec2 offset{to.x - from.x, to.y - from.y};
        const float along = glm::dot(direction, offset);
        // Drops what lies behind or exactly sideways, and so also an offset of zero, which would
        // divide by zero below.
        if (along <= 0)
            continue;
        // The cosine of the angle divided by the distance. Going right, an offset of (100, 0)
        // scores 0.01 and (60, 60) scores 60 / 7200 = 0.0083, so the straight one wins although it
        // is farther. On a tie the first in the list stays.
        const float score = along / glm::dot(offset, offset);
        if (score > bestScore)
        {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

} // namespace Engine
