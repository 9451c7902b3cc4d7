#pragma once

#include "base/Event.h"
#include "ui/EventTrigger.h"

#include <glm/vec2.hpp>

namespace Engine
{
class SceneObject;
}

namespace Velk
{
/// Passes the pointer events of its object to script callbacks as plain values (pressed or not, a scroll
/// amount, a drag movement, the dropped object) and keeps a click that ends a drag from `onClick`; the event data
/// still reaches `onClickBaseEvent`. `onDoubleClick` is kept for scripts that set it; nothing raises it. Events
/// it does not list keep the trigger's handling. Main thread only.
class VelkEventListener : public Engine::EventTrigger
{
public:
    using VoidDelegate = Engine::Event<Engine::SceneObject*>;
    using BoolDelegate = Engine::Event<Engine::SceneObject*, bool>;
    using FloatDelegate = Engine::Event<Engine::SceneObject*, float>;
    using VectorDelegate = Engine::Event<Engine::SceneObject*, glm::vec2>;
    using ObjectDelegate = Engine::Event<Engine::SceneObject*, Engine::SceneObject*>;
    using BaseEventListener = Engine::Event<Engine::SceneObject*, Engine::BaseEventData*>;

    VoidDelegate onClick;
    VoidDelegate onDoubleClick;
    BoolDelegate onPress;
    BoolDelegate onSelect;
    FloatDelegate onScroll;
    VectorDelegate onDrag;
    VoidDelegate onDragOver;
    VoidDelegate onDragOut;
    ObjectDelegate onDrop;
    BaseEventListener onClickBaseEvent;
    bool m_Dragging = false;

    /// The listener of `go`, added when missing; `go` must exist.
    static VelkEventListener& Get(Engine::SceneObject& go);

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnDrop(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnScroll(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
};
} // namespace Velk
