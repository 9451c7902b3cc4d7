#pragma once

#include "base/Event.h"
#include "base/Handle.h"
#include "client/ui/views/IControl.h"
#include "scene/Fields.h"
#include "ui/Button.h"

#include <string>

namespace Engine
{
class RectTransform;
class SceneObject;
class Sprite;
class Text;
} // namespace Engine

namespace Velk
{
class UIRect;
}

/// The button of script-built screens. On every press it asks the scripts to play `soundname`
/// ("AudioManager.PlaySound"); a click first plays a short dip of the scale (unless `isAnimation` is off) and then
/// raises `OnClick`; a second click while the dip runs is ignored. With `longPress` on it tracks the hold:
/// mode 1 shows a progress box (the template "UI/Components/" + `longBoxName`, whose child "fillAmount" is an
/// image) and raises `OnLongClick` once the hold passes `longPressDelay`, which then swallows the click; mode 2
/// raises `OnLongClickInterval` every `interval` seconds while held. `isDisable` greys the subtree and turns its
/// raycast targets (images, else click-catchers, and texts) off; `isGray` only greys. Times are game time. Main thread
/// only.
class UIButton : public Engine::Button, public Velk::IControl, public Velk::IComponent
{
public:
    using VoidDelegate = Engine::Event<Engine::SceneObject*>;
    using BoolDelegate = Engine::Event<Engine::SceneObject*, bool>;

    Engine::Handle<Engine::Text> text;
    /// The invisible click-catcher of the object, taken at wake-up when there is no target image.
    Engine::Handle<Velk::UIRect> uiRect;
    bool isAnimation = true;
    bool sound = true;
    std::string soundname = "ui/ui_click";
    bool _isDisable = false;
    bool _isGray = false;
    VoidDelegate OnClick;
    bool isClicking = false;
    bool longPress = false;
    float interval = 0.1f;
    float longPressDelay = 0.5f;
    bool isTouchDown = false;
    bool isLongpress = false;
    float touchBegin = 0;
    float lastInvokeTime = 0;
    bool isLongEvent = false;
    VoidDelegate OnLongClick;
    BoolDelegate OnCancelLongClick;
    int longPressMode = 1;
    VoidDelegate OnLongClickInterval;
    std::string longBoxName;
    Engine::Handle<Engine::SceneObject> LongBox;

    /// The target image's sprite; null, and a set ignored, without a target image.
    Engine::Ref<Engine::Sprite> sprite() const;
    void SetSprite(Engine::Ref<Engine::Sprite> value);
    /// The target image's draw type; 0, and a set ignored, without a target image.
    int type() const;
    void SetType(int value);
    /// The target image's rect transform, else `uiRect`'s.
    Engine::RectTransform* rectTransform() const;
    bool isDisable() const noexcept { return _isDisable; }
    void SetIsDisable(bool value);
    bool isGray() const noexcept { return _isGray; }
    void SetIsGray(bool value);
    void SetNativeSize();
    void EnableLongPress(bool enable) { longPress = enable; }
    void SetLongBoxParams(std::string newName, float seconds);
    void SetLongPressAsIntervalMode(float newInterval, VoidDelegate::Handler intervalCallback);

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Awake() override;
    void Update() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    /// Stored fields: the button's own, then every plain field above by its name.
    static void Describe(Engine::Fields<UIButton>& fields);

private:
    void RequestSound() const;
    void LongClick(float now);
    void Feedback(float now);
    void ShowBox(float fill);
    void HideBox(bool showTip);
    void Clicked();
    void Finish();
    static void SwitchRaycasts(Engine::SceneObject& object, bool on);
};
