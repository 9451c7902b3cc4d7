#pragma once

#include "base/Handle.h"
#include "scene/Component.h"
#include "scene/Fields.h"
#include "ui/BaseEventData.h"
#include "ui/ColorBlock.h"
#include "ui/EventHandlers.h"
#include "ui/Graphic.h"
#include "ui/Navigation.h"
#include "ui/SpriteState.h"

#include <vector>

namespace Engine
{

class Image;

/// A control that the pointer and the keys can work: it tracks whether the pointer is over it and pressed on it
/// and whether it is selected, and shows its state on its target graphic by tint or sprite. It can be worked only
/// when `interactable` and no canvas group above it (up to one that ignores its parents) forbids interaction.
/// Every usable selectable is listed in `allSelectables`. Main thread only.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler
{
public:
    enum class Transition
    {
        None = 0,
        ColorTint = 1,
        SpriteSwap = 2,
    };

    enum class SelectionState
    {
        Normal,
        Highlighted,
        Pressed,
        Selected,
        Disabled,
    };

    static std::vector<Selectable*> allSelectables();

    bool interactable() const noexcept { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// Interactable here and allowed by the canvas groups above.
    bool IsInteractable() const;

    Transition transition() const noexcept { return m_Transition; }
    void SetTransition(Transition transition);
    const ColorBlock& colors() const noexcept { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& spriteState() const noexcept { return m_SpriteState; }
    void SetSpriteState(const SpriteState& state);
    const Navigation& navigation() const noexcept { return m_Navigation; }
    void SetNavigation(const Navigation& navigation) { m_Navigation = navigation; }

    Graphic* targetGraphic() const { return m_TargetGraphic.TryGet(); }
    void SetTargetGraphic(Graphic* graphic);
    /// The target graphic when it is an image.
    Image* image() const;

    SelectionState currentSelectionState() const;
    /// Pressed on and the pointer still over it, while usable.
    bool IsPressed() const;
    bool IsHighlighted() const;

    /// Makes this the event system's selected object.
    void Select();

    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;

    static void Describe(Fields<Selectable>& fields);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

protected:
    /// Shows `state` on the target graphic; at once when `instant`, else faded.
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// Shows the current state again, after anything it depends on changed.
    void EvaluateAndTransition(bool instant = false);
    static bool IsLeftButton(const PointerEventData& eventData);

private:
    Selectable* FindInDirection(glm::vec2 direction, Navigation::Mode allowed) const;
    Selectable* Navigate(MoveDirection direction) const;
    bool GroupsAllowInteraction() const;

    Navigation m_Navigation;
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    SpriteState m_SpriteState;
    Handle<Graphic> m_TargetGraphic;
    bool m_Interactable = true;
    bool m_PointerInside = false;
    bool m_PointerDown = false;
    bool m_HasSelection = false;
};

} // namespace Engine
