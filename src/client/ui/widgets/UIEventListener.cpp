/*
 * Forwards every pointer handler to the callback of the same event, with the object and the raw
 * event data. Press, release and exit also keep `isDown`, `downTime` and `downEventData`, which
 * `Update` reads to turn a long press into repeated hold callbacks.
 */
#include "client/ui/widgets/UIEventListener.h"

#include "scene/SceneObject.h"
#include "scene/Time.h"

UIEventListener* UIEventListener::Get(Engine::SceneObject* go)
{
    if (!go)
        return nullptr;
    if (auto* found = go->GetComponent<UIEventListener>())
        return found;
    return &go->AddComponent<UIEventListener>();
}

void UIEventListener::Update()
{
    if (!isDown)
        return;
    // The countdown is not reset once it has run out, so the hold repeats in each later frame.
    // With frames of 0.2 s it goes from 0.5 to 0.3, 0.1 and -0.1, and the third frame raises the
    // first hold.
    downTime -= Engine::Time::deltaTime();
    if (downTime < 0)
        onPointerHold.Invoke(&sceneObject(), downEventData.TryGet());
}

void UIEventListener::Raise(PointerDelegate& callback, Engine::PointerEventData& eventData)
{
    callback.Invoke(&sceneObject(), &eventData);
}

void UIEventListener::OnPointerDown(Engine::PointerEventData& eventData)
{
    Raise(onPointerDown, eventData);
    // Set after the press callback has run, so every press starts a full half second whatever the
    // callback wrote here.
    downTime = 0.5f;
    downEventData = &eventData;
    isDown = true;
}

void UIEventListener::OnPointerUp(Engine::PointerEventData& eventData)
{
    Raise(onPointerUp, eventData);
    isDown = false;
}

void UIEventListener::OnPointerExit(Engine::PointerEventData& eventData)
{
    Raise(onPointerExit, eventData);
    // Coming back with the pointer still pressed does not resume the hold, since only
    // `OnPointerDown` sets the flag.
    isDown = false;
}

void UIEventListener::OnPointerClick(Engine::PointerEventData& eventData)
{
    Raise(onPointerClick, eventData);
}

void UIEventListener::OnPointerEnter(Engine::PointerEventData& eventData)
{
    Raise(onPointerEnter, eventData);
}

void UIEventListener::OnInitializePotentialDrag(Engine::PointerEventData& eventData)
{
    Raise(onInitializePotentialDrag, eventData);
}

void UIEventListener::OnBeginDrag(Engine::PointerEventData& eventData)
{
    Raise(onBeginDrag, eventData);
}

void UIEventListener::OnDrag(Engine::PointerEventData& eventData)
{
    Raise(onDrag, eventData);
}

void UIEventListener::OnEndDrag(Engine::PointerEventData& eventData)
{
    Raise(onEndDrag, eventData);
}

void UIEventListener::OnDrop(Engine::PointerEventData& eventData)
{
    Raise(onDrop, eventData);
}

void UIEventListener::OnScroll(Engine::PointerEventData& eventData)
{
    Raise(onScroll, eventData);
}

void UIEventListener::OnPointerHold(Engine::PointerEventData& eventData)
{
    Raise(onPointerHold, eventData);
}
