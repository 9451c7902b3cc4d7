#pragma once

namespace Engine
{

class BaseEventData;
class PointerEventData;
class AxisEventData;

/// The events that the event system sends. A component receives an event by deriving the matching interface;
/// the event system calls it on usable components only (enabled, object active). A handler may destroy its own
/// object or others; the sender holds everything by handle. Main thread only.
class IEventSystemHandler
{
public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

/// Raised on release over the object that took the press.
class IPointerClickHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

/// Raised at the press on the object that would be dragged, before the drag threshold is passed.
class IInitializePotentialDragHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

/// Raised on the object under the pointer when a drag ends there.
class IDropHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

class IScrollHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

/// Raised every frame on the selected object.
class IUpdateSelectedHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};

class ISelectHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

class IDeselectHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

class IMoveHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnMove(AxisEventData& eventData) = 0;
};

class ISubmitHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};

class ICancelHandler : public virtual IEventSystemHandler
{
public:
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

} // namespace Engine
