#pragma once

#include "base/Event.h"
#include "scene/Component.h"
#include "ui/EventHandlers.h"

#include <vector>

namespace Engine
{

/// The events an `EventTrigger` passes on; the numbers are what scripts and files use.
enum class EventTriggerType
{
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

/// Receives every event of the event system on its object and raises the listeners of the entries for that
/// event, in entry order. The handlers are virtual, so that a subclass replaces the handling of one event and
/// keeps the others. Listeners may add or remove entries while they run; changes count from the next event.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler
{
public:
    struct Entry
    {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Event<BaseEventData&> callback;
    };

    std::vector<Entry> triggers;

    /// Adds `listener` to the first entry of that event, making the entry when there is none.
    void AddListener(EventTriggerType eventID, Event<BaseEventData&>::Handler listener);
    /// False when no entry of that event listed it.
    bool RemoveListener(EventTriggerType eventID, const Event<BaseEventData&>::Handler& listener);

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDrop(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

protected:
    /// Raises the entries of `eventID`.
    void Raise(EventTriggerType eventID, BaseEventData& eventData);
};

} // namespace Engine
