#pragma once

#include "base/Event.h"
#include "base/Handle.h"
#include "ui/EventTrigger.h"
#include "ui/PointerEventData.h"

namespace Engine
{
class SceneObject;
}

/// Passes the pointer events of its object to script callbacks with the object and the raw event data, and adds
/// a hold event: once a press has been held for 0.5 s of game time, `onPointerHold` is raised every frame until
/// the pointer is released or leaves. Events it does not list keep the trigger's handling. Main thread only.
class UIEventListener : public Engine::EventTrigger
{
public:
    using PointerDelegate = Engine::Event<Engine::SceneObject*, Engine::PointerEventData*>;

    PointerDelegate onBeginDrag, onDrag, onDrop, onEndDrag, onInitializePotentialDrag, onPointerClick, onPointerDown,
        onPointerEnter, onPointerExit, onPointerUp, onScroll, onPointerHold;
    Engine::Event<> onDestroy;
    bool isDown = false;
    Engine::Handle<Engine::PointerEventData> downEventData;
    float downTime = 0.5f;

    /// The listener of `go`, added when missing; null for no object.
    static UIEventListener* Get(Engine::SceneObject* go);
    /// Raises `onDestroy`; destroys nothing (scripts call it as they tear the owner down).
    void Destroy() { onDestroy.Invoke(); }

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Update() override;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnDrop(Engine::PointerEventData& eventData) override;
    void OnScroll(Engine::PointerEventData& eventData) override;
    void OnPointerHold(Engine::PointerEventData& eventData);

private:
    void Raise(PointerDelegate& callback, Engine::PointerEventData& eventData);
};
