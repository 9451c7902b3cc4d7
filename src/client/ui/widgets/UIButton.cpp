/*
 * Turns the base button's click and pointer events into the script events. A click passes from
 * `onClick` through `Clicked` and the scale tweens to `Finish`, which raises `OnClick`. A press
 * sets `isTouchDown` and `touchBegin`; `Update` measures the hold from them until release, exit or
 * a long click clears `isTouchDown`. `isLongEvent` joins the two paths: a long click sets it, the
 * next press clears it, and no click is reported while it is set.
 */
#include "client/ui/widgets/UIButton.h"

#include "client/assets/Assets.h"
#include "client/ui/views/UIRect.h"
#include "client/ui/widgets/ClickSound.h"
#include "client/ui/widgets/UIGray.h"
#include "render/Sprite.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "scene/Time.h"
#include "tween/Tween.h"
#include "tween/Tweens.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace
{
// Game time is a float: a hold of exactly six frames at 60 a second can come out a hair over 0.1 s. Periods are
// compared with this much slack so that a repeat never fires a frame early.
constexpr float kTimeSlack = 1e-4f;

// With a period of 0.1 s at 60 frames a second, six frames do not pass, and the seventh, at about
// 0.117 s, does.
bool Passed(float elapsed, float period)
{
    return elapsed > period + kTimeSlack;
}

// Looks at direct children only and stops at the first one with the name. The result is null when
// there is no such child or it has no image, so callers test it.
Engine::Image* FillOf(Engine::SceneObject& box)
{
    for (std::size_t i = 0; i < box.childCount(); ++i)
        if (box.child(i).name() == "fillAmount")
            return box.child(i).GetComponent<Engine::Image>();
    return nullptr;
}
} // namespace

Engine::Ref<Engine::Sprite> UIButton::sprite() const
{
    const Engine::Image* target = image();
    return target ? target->sprite() : nullptr;
}

void UIButton::SetSprite(Engine::Ref<Engine::Sprite> value)
{
    if (Engine::Image* target = image())
        target->SetSprite(std::move(value));
}

int UIButton::type() const
{
    const Engine::Image* target = image();
    return target ? static_cast<int>(target->type()) : 0;
}

void UIButton::SetType(int value)
{
    // Checked before the image is looked up, so a value out of range throws even on a button
    // without a target image.
    if (value < 0 || value > static_cast<int>(Engine::Image::Type::Filled))
        throw Engine::ArgumentOutOfRangeFailure("UIButton.type must be 0 to 3, got " + std::to_string(value));
    if (Engine::Image* target = image())
        target->SetType(static_cast<Engine::Image::Type>(value));
}

// Null when there is neither a target image nor a click-catcher.
Engine::RectTransform* UIButton::rectTransform() const
{
    if (const Engine::Image* target = image())
        return &target->rectTransform();
    return uiRect ? &uiRect->rectTransform() : nullptr;
}

void UIButton::SetIsDisable(bool value)
{
    // Setting the same value again does not walk the subtree, so raycast targets changed on
    // children since then stay as they are.
    if (value == _isDisable)
        return;
    _isDisable = value;
    UIGray::SetGray(&sceneObject(), value);
    SwitchRaycasts(sceneObject(), !value);
}

void UIButton::SetIsGray(bool value)
{
    if (value == _isGray)
        return;
    _isGray = value;
    UIGray::SetGray(&sceneObject(), value);
}

void UIButton::SetNativeSize()
{
    if (Engine::Image* target = image())
        target->SetNativeSize();
    else if (uiRect)
        uiRect->SetNativeSize();
}

// The name is read only when `Feedback` creates the box; a box that already exists is kept. The
// delay counts from the next `Update`, even during a hold.
void UIButton::SetLongBoxParams(std::string newName, float seconds)
{
    longBoxName = std::move(newName);
    longPressDelay = seconds;
}

// Selects mode 2 but leaves `longPress` as it is; without `EnableLongPress(true)` or the stored
// flag, `Update` never reaches the callback.
void UIButton::SetLongPressAsIntervalMode(float newInterval, VoidDelegate::Handler intervalCallback)
{
    interval = newInterval;
    longPressMode = 2;
    OnLongClickInterval.Set(std::move(intervalCallback));
}

void UIButton::Awake()
{
    Button::Awake();
    // The base button's event leads to `Clicked`, so `OnClick` is raised only after the checks and
    // the dip.
    onClick.Add(Engine::Event<>::Handler::Bind(*this, &UIButton::Clicked));
    if (!image())
        uiRect = sceneObject().GetComponent<Velk::UIRect>();
}

void UIButton::OnPointerDown(Engine::PointerEventData& eventData)
{
    Button::OnPointerDown(eventData);
    RequestSound();
    // Lets clicks through again after a long click; this is the only place that clears the flag.
    isLongEvent = false;
    touchBegin = Engine::Time::time();
    isTouchDown = true;
    // Shows the box left from an earlier hold; before the first one there is none, and `Feedback`
    // creates it.
    if (LongBox && longPress)
        LongBox->SetActive(true);
}

void UIButton::OnPointerUp(Engine::PointerEventData& eventData)
{
    Button::OnPointerUp(eventData);
    // A long click has already cleared `isTouchDown` and hidden the box, so releasing afterwards
    // does not raise `OnCancelLongClick` a second time.
    if (isTouchDown)
        HideBox(true);
    isTouchDown = false;
    isLongpress = false;
}

// Leaving the button ends the hold for good: only a new press sets `isTouchDown`, so sliding back
// in with the pointer still down does not resume it.
void UIButton::OnPointerExit(Engine::PointerEventData& eventData)
{
    Button::OnPointerExit(eventData);
    HideBox(false);
    isTouchDown = false;
    isLongpress = false;
}

// In mode 1 with the default times, feedback runs each frame once the hold is past 0.1 s. The
// frame that finds it past 0.5 s sets `isLongpress` and still gives feedback, and the frame after
// raises the long click.
void UIButton::Update()
{
    if (!isTouchDown || !IsPressed() || !IsInteractable() || !longPress)
        return;
    const float now = Engine::Time::time();
    if (isLongpress && longPressMode == 1)
    {
        // `lastInvokeTime` is the time of the previous long click, so two of them are always more
        // than `interval` apart.
        if (Passed(now - lastInvokeTime, interval))
            LongClick(now);
        return;
    }
    isLongpress = Passed(now - touchBegin, longPressDelay);
    if (!Passed(now - touchBegin, interval))
        return;
    if (longPressMode == 1)
        Feedback(now);
    else if (longPressMode == 2)
    {
        // The next period is counted from this frame, so time beyond `interval` is not carried
        // over: 0.1 s at 60 frames a second repeats every seventh frame.
        touchBegin = now;
        OnLongClickInterval.Invoke(&sceneObject());
    }
}

void UIButton::RequestSound() const
{
    Velk::PlayClickSound(soundname);
}

// The hold is closed before the event is raised, so a handler finds the button already at rest,
// and clearing `isTouchDown` keeps `Update` from firing again in the same press.
void UIButton::LongClick(float now)
{
    lastInvokeTime = now;
    isTouchDown = false;
    isLongEvent = true;
    HideBox(false);
    OnLongClick.Invoke(&sceneObject());
}

void UIButton::Feedback(float now)
{
    // A missing template leaves no box; the load is tried again in the next frames of feedback.
    if (!LongBox && !longBoxName.empty())
        if (Engine::SceneObject* box = Assets::InstantiateTemplate("UI/Components/" + longBoxName))
        {
            box->transform().SetParent(&transform(), false);
            box->SetLayer(sceneObject().layer());
            box->SetActive(true);
            if (Engine::RectTransform* rect = box->rectTransform())
                rect->SetAnchoredPosition({0, 0});
            LongBox = box;
        }
    if (LongBox)
    {
        // A hold time of zero or less shows the box full at once.
        const float held = now - touchBegin;
        // The share of the hold time done: 0.25 s of a 0.5 s delay fills half the bar.
        ShowBox(longPressDelay > 0 ? held / longPressDelay : 1.0f);
    }
    // In mode 1 this is raised on every frame of feedback, not once an `interval`.
    OnLongClickInterval.Invoke(&sceneObject());
}

// Needs a live `LongBox`; `Feedback` checks that before calling.
void UIButton::ShowBox(float fill)
{
    if (!LongBox->activeSelf())
        LongBox->SetActive(true);
    if (Engine::Image* bar = FillOf(*LongBox))
        bar->SetFillAmount(fill);
}

// Without a box nothing is raised either. `showTip` is true only when the pointer was released
// before the long click came.
void UIButton::HideBox(bool showTip)
{
    if (!LongBox)
        return;
    LongBox->SetActive(false);
    if (Engine::Image* bar = FillOf(*LongBox))
        bar->SetFillAmount(0);
    OnCancelLongClick.Invoke(&sceneObject(), showTip);
}

void UIButton::Clicked()
{
    if (isClicking || isLongEvent)
        return;
    isClicking = true;
    if (!isAnimation)
    {
        Finish();
        return;
    }
    // The tweens can finish after the button is destroyed, so both callbacks go through a handle
    // and do nothing then.
    const Engine::Handle<UIButton> self(this);
    Engine::Tweens::Scale(transform(), transform().localScale().x - 0.2f, 0.1f)
        ->OnComplete(
            [self]
            {
                if (!self)
                    return;
                // Gives back what the first tween took, starting from the scale at this moment: 1
                // goes to 0.8 and returns to 1.
                Engine::Tweens::Scale(self->transform(), self->transform().localScale().x + 0.2f, 0.1f)
                    ->OnComplete(
                        [self]
                        {
                            if (self)
                                self->Finish();
                        });
            });
}

void UIButton::Finish()
{
    isClicking = false;
    // Tested again because a new press during the dip may have become a long click in the
    // meantime.
    if (!isLongEvent)
        OnClick.Invoke(&sceneObject());
}

// Recurses through all descendants, nested buttons included. The click-catcher is looked for only
// on objects without an image, while a text is switched in either case.
void UIButton::SwitchRaycasts(Engine::SceneObject& object, bool on)
{
    if (auto* picture = object.GetComponent<Engine::Image>())
        picture->SetRaycastTarget(on);
    else if (auto* catcher = object.GetComponent<Velk::UIRect>())
        catcher->SetRaycastTarget(on);
    if (auto* label = object.GetComponent<Engine::Text>())
        label->SetRaycastTarget(on);
    for (std::size_t i = 0; i < object.childCount(); ++i)
        SwitchRaycasts(object.child(i), on);
}

// State of a running press or click, the events and the box are not stored, so a loaded button
// starts with their defaults.
void UIButton::Describe(Engine::Fields<UIButton>& fields)
{
    fields.Include(&Engine::Button::Describe);
    fields.Add("text", &UIButton::text);
    fields.Add("uiRect", &UIButton::uiRect);
    fields.Add("isAnimation", &UIButton::isAnimation);
    fields.Add("sound", &UIButton::sound);
    fields.Add("soundname", &UIButton::soundname);
    fields.Add("_isDisable", &UIButton::_isDisable);
    fields.Add("_isGray", &UIButton::_isGray);
    fields.Add("longPress", &UIButton::longPress);
    fields.Add("interval", &UIButton::interval);
    fields.Add("longPressDelay", &UIButton::longPressDelay);
    fields.Add("longPressMode", &UIButton::longPressMode);
    fields.Add("longBoxName", &UIButton::longBoxName);
}
