/*
 * Registers the client's widget classes with a Lua state, with one Bind function for each widget.
 * Entries point straight at a member unless a small free function has to pick one of several
 * overloads or turn a pointer into the reference that the widget takes. In the second case
 * Required tests the pointer first, so a nil from a script ends in a failure that names the
 * argument. The Bind functions share nothing but the state passed to them. Types spelled here with
 * Velk:: carry the prefix "Velk." in their script names, the others have none.
 */
#include "base/Failure.h"
#include "client/bindings/BindCustom.h"
#include "client/ui/views/UIAtlas.h"
#include "client/ui/widgets/UI3DPos.h"
#include "client/ui/widgets/UIButton.h"
#include "client/ui/widgets/UIClip.h"
#include "client/ui/widgets/UIEventListener.h"
#include "client/ui/widgets/UIGradient.h"
#include "client/ui/widgets/UIGray.h"
#include "client/ui/widgets/UIGuideAnim.h"
#include "client/ui/widgets/UIHpbar.h"
#include "client/ui/widgets/UIImage.h"
#include "client/ui/widgets/UIModel.h"
#include "client/ui/widgets/UINewbiesGuide.h"
#include "client/ui/widgets/UIProgressBar.h"
#include "client/ui/widgets/UIState.h"
#include "client/ui/widgets/UVScroller.h"
#include "client/ui/widgets/VelkEventListener.h"
#include "lua/Class.h"
#include "render/Material.h"
#include "render/RenderTexture.h"
#include "render/Sprite.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/Image.h"
#include "ui/PointerEventData.h"
#include "ui/Shadow.h"
#include "ui/Text.h"

namespace Velk::Bindings
{
namespace
{
using Engine::Lua::Extension;

// Turns a pointer that may be null into a reference. Ownership does not change hands: the result
// is valid only as long as the object behind the pointer lives. The text in what must not be null
// itself, and should name both the call and the argument, since it is all that the message has to
// go by.
template <class T>
T& Required(T* value, const char* what)
{
    // The test has to come before the dereference below, because binding a reference through a
    // null pointer is undefined behaviour. With what set to "VelkEventListener.Get: the object"
    // the message reads "VelkEventListener.Get: the object is nil".
    if (!value)
        throw Engine::NullReferenceFailure(std::string(what) + " is nil");
    return *value;
}

// Takes no listener as its first parameter, only the object to look up, and is therefore
// registered without Extension, unlike the other free functions here, whose first parameter is the
// widget.
Velk::VelkEventListener& GetVelkListener(Engine::SceneObject* go)
{
    // Get is called on the class and returns a reference, which is passed on as it is; this
    // function creates and stores nothing itself.
    return Velk::VelkEventListener::Get(Required(go, "VelkEventListener.Get: the object"));
}

// The button and the target are mandatory, but the callback is not tested here, so an empty one
// travels on to the widget.
void PlayGuideAnim(UIGuideAnim& anim, UIButton* button, Engine::Image* target, Engine::Callback<void()> cb)
{
    // Both tests run before PlayGuideAnim is entered, so a nil argument leaves the animation
    // untouched. C++ does not fix the order in which arguments are evaluated: if both are nil,
    // either message may appear.
    anim.PlayGuideAnim(Required(button, "UIGuideAnim.PlayGuideAnim: the button"),
                       Required(target, "UIGuideAnim.PlayGuideAnim: the target"), std::move(cb));
}

// Needs the button as well as the animation; with a nil button it throws and the widget's
// StopGuideAnim is not called.
void StopGuideAnim(UIGuideAnim& anim, UIButton* button)
{
    anim.StopGuideAnim(Required(button, "UIGuideAnim.StopGuideAnim: the button"));
}

// Only SetGuideRect goes through this test. SetRect, bound next to it in BindUINewbiesGuide,
// points straight at its member.
void SetGuideRect(UINewbiesGuide& guide, Engine::RectTransform* rect)
{
    guide.SetGuideRect(Required(rect, "UINewbiesGuide.SetGuideRect: the rect"));
}

// Short form of Set. The action is the last argument in both forms, so the second string is the
// action here but the hair in the four-string form; adding an argument to a script call shifts its
// meaning.
void SetModelBody(Model& model, std::string body, std::string action)
{
    model.Set(std::move(body), std::move(action));
}

// There is no form with three strings: a script gives either body and action or all four. All the
// strings are by-value parameters, so they can be moved into the call, and none may be read
// afterwards.
void SetModelParts(Model& model, std::string body, std::string hair, std::string face, std::string action)
{
    model.Set(std::move(body), std::move(hair), std::move(face), std::move(action));
}
void SetStateByName(UIState& widget, const std::string& name)
{
    // The string type of name selects the text overload of SetState, and the int parameter in the
    // function below selects the numeric one. Changing either parameter type could silently pick
    // the other overload.
    widget.SetState(name);
}

void SetStateByNumber(UIState& widget, int i)
{
    // The number goes on without a shift or a range test, so SetState(2) in a script reaches the
    // widget as 2.
    widget.SetState(i);
}

// Passes no maximum, so which one applies is left to the bar's one-argument SetValue.
void SetBarValue(Velk::UIProgressBar& bar, float value)
{
    bar.SetValue(value);
}

// Neither number is scaled or clamped on the way: SetValue(30, 120) arrives at the bar as 30 and
// 120, not as a quarter.
void SetBarShare(Velk::UIProgressBar& bar, float value, float maxValue)
{
    bar.SetValue(value, maxValue);
}

} // namespace

void BindUIState(Engine::Lua::State& state)
{
    // State is nested in UIState in C++, which the dotted script name mirrors. It has no base
    // class and comes with a constructor, so scripts can build one and then set its name; UIState
    // itself is registered without a constructor.
    Engine::Lua::Class<UIState::State>(state, "UIState.State").Constructor<>().Property("name", &UIState::State::name);
    Engine::Lua::Class<UIState, Engine::Component>(state, "UIState")
        .Property("states", &UIState::states)
        .Property("index", &UIState::index)
        .Property("currentStateName", &UIState::currentStateName)
        // A whole number is tried first, so that 1 names the state "1" either way.
        .Method("SetState", Extension(&SetStateByNumber), Extension(&SetStateByName))
        .Method("GetRectTransform", &UIState::GetRectTransform)
        .Method("GetImage", &UIState::GetImage)
        .Method("GetText", &UIState::GetText)
        .Method("GetuiOutLine", &UIState::GetuiOutLine)
        .Method("GetuiGradient", &UIState::GetuiGradient)
        .Method("GetuiShadow", &UIState::GetuiShadow);
}

void BindUI3DPos(Engine::Lua::State& state)
{
    // Only data is exposed, with no methods. Each property is given a single member pointer, so no
    // separate setter is named that could react to a change.
    Engine::Lua::Class<Velk::UI3DPos, Engine::Component>(state, "Velk.UI3DPos")
        .Property("model", &Velk::UI3DPos::model)
        .Property("pos", &Velk::UI3DPos::pos)
        .Property("rot", &Velk::UI3DPos::rot)
        .Property("scale", &Velk::UI3DPos::scale);
}

void BindUIProgressBar(Engine::Lua::State& state)
{
    // The two SetValue forms differ in their number of arguments, so one number can only fit the
    // first and two numbers the second.
    Engine::Lua::Class<Velk::UIProgressBar, Engine::Component>(state, "Velk.UIProgressBar")
        .Method("Init", &Velk::UIProgressBar::Init)
        .Method("SetValue", Extension(&SetBarValue), Extension(&SetBarShare))
        .Property("max", &Velk::UIProgressBar::max)
        .Property("curValue", &Velk::UIProgressBar::curValue)
        .Property("isDir", &Velk::UIProgressBar::isDir);
}

void BindUVScroller(Engine::Lua::State& state)
{
    // No wrapper stands between script and widget here, so any limit on the speeds or the material
    // slot has to come from UVScroller itself.
    Engine::Lua::Class<UVScroller, Engine::Component>(state, "UVScroller")
        .Method("Simulate", &UVScroller::Simulate)
        .Property("playbackSpeed", &UVScroller::playbackSpeed)
        .Property("targetMaterialSlot", &UVScroller::targetMaterialSlot)
        .Property("speedY", &UVScroller::speedY)
        .Property("speedX", &UVScroller::speedX);
}

void BindUIButton(Engine::Lua::State& state)
{
    // isDisable and isGray are registered with the setters SetIsDisable and SetIsGray, while
    // _isDisable and _isGray name the members alone. Work done in those setters is tied only to
    // the names without the underscore. sprite and type have setters too. The four click
    // notifications use Event instead of Property, and the pointer handlers are ordinary methods
    // that a script can call itself.
    Engine::Lua::Class<UIButton, Engine::Button, Engine::Selectable>(state, "UIButton")
        .Property("text", &UIButton::text)
        .Property("isAnimation", &UIButton::isAnimation)
        .Property("sound", &UIButton::sound)
        .Property("soundname", &UIButton::soundname)
        .Property("_isDisable", &UIButton::_isDisable)
        .Property("_isGray", &UIButton::_isGray)
        .Property("sprite", &UIButton::sprite, &UIButton::SetSprite)
        .Property("type", &UIButton::type, &UIButton::SetType)
        .Property("rectTransform", &UIButton::rectTransform)
        .Property("isDisable", &UIButton::isDisable, &UIButton::SetIsDisable)
        .Property("isGray", &UIButton::isGray, &UIButton::SetIsGray)
        .Event("OnClick", &UIButton::OnClick)
        .Event("OnLongClick", &UIButton::OnLongClick)
        .Event("OnCancelLongClick", &UIButton::OnCancelLongClick)
        .Event("OnLongClickInterval", &UIButton::OnLongClickInterval)
        .Method("SetNativeSize", &UIButton::SetNativeSize)
        .Method("EnableLongPress", &UIButton::EnableLongPress)
        .Method("SetLongBoxParams", &UIButton::SetLongBoxParams)
        .Method("SetLongPressAsIntervalMode", &UIButton::SetLongPressAsIntervalMode)
        .Method("OnPointerDown", &UIButton::OnPointerDown)
        .Method("OnPointerUp", &UIButton::OnPointerUp)
        .Method("OnPointerExit", &UIButton::OnPointerExit);
}

void BindUIEventListener(Engine::Lua::State& state)
{
    // Lua tells upper from lower case, so OnDrag and onDrag are two entries: the method that
    // handles the input and the event that scripts subscribe to. Each On method here has an event
    // that differs only in its first letter. onDestroy is the exception on the event side, as its
    // nearest method is called Destroy. A new input kind needs both entries to keep the pairs
    // complete.
    Engine::Lua::Class<UIEventListener, Engine::EventTrigger>(state, "UIEventListener")
        .Method("Get", &UIEventListener::Get)
        .Method("Destroy", &UIEventListener::Destroy)
        .Method("OnPointerDown", &UIEventListener::OnPointerDown)
        .Method("OnPointerUp", &UIEventListener::OnPointerUp)
        .Method("OnPointerClick", &UIEventListener::OnPointerClick)
        .Method("OnPointerEnter", &UIEventListener::OnPointerEnter)
        .Method("OnPointerExit", &UIEventListener::OnPointerExit)
        .Method("OnInitializePotentialDrag", &UIEventListener::OnInitializePotentialDrag)
        .Method("OnBeginDrag", &UIEventListener::OnBeginDrag)
        .Method("OnDrag", &UIEventListener::OnDrag)
        .Method("OnEndDrag", &UIEventListener::OnEndDrag)
        .Method("OnDrop", &UIEventListener::OnDrop)
        .Method("OnScroll", &UIEventListener::OnScroll)
        .Method("OnPointerHold", &UIEventListener::OnPointerHold)
        .Event("onBeginDrag", &UIEventListener::onBeginDrag)
        .Event("onDrag", &UIEventListener::onDrag)
        .Event("onDrop", &UIEventListener::onDrop)
        .Event("onEndDrag", &UIEventListener::onEndDrag)
        .Event("onInitializePotentialDrag", &UIEventListener::onInitializePotentialDrag)
        .Event("onPointerClick", &UIEventListener::onPointerClick)
        .Event("onPointerDown", &UIEventListener::onPointerDown)
        .Event("onPointerEnter", &UIEventListener::onPointerEnter)
        .Event("onPointerExit", &UIEventListener::onPointerExit)
        .Event("onPointerUp", &UIEventListener::onPointerUp)
        .Event("onScroll", &UIEventListener::onScroll)
        .Event("onPointerHold", &UIEventListener::onPointerHold)
        .Event("onDestroy", &UIEventListener::onDestroy);
}

void BindUIGradient(Engine::Lua::State& state)
{
    // The base named here is BaseMeshEffect instead of Component, and the two Modify methods are
    // exposed along with the colours, so scripts can call them directly.
    Engine::Lua::Class<Velk::UIGradient, Engine::BaseMeshEffect>(state, "Velk.UIGradient")
        .Property("topColor", &Velk::UIGradient::topColor)
        .Property("bottomColor", &Velk::UIGradient::bottomColor)
        .Method("Refresh", &Velk::UIGradient::Refresh)
        .Method("ModifyMesh", &Velk::UIGradient::ModifyMesh)
        .Method("ModifyVertices", &Velk::UIGradient::ModifyVertices);
}

void BindUIGray(Engine::Lua::State& state)
{
    // There are two ways to the gray state, backed by different members: the method SetGray, and
    // assignment to isGray, which is registered with SetIsGray. A change to one is not
    // automatically a change to the other.
    Engine::Lua::Class<UIGray, Engine::Component>(state, "UIGray")
        .Method("SetGray", &UIGray::SetGray)
        .Property("isGray", &UIGray::isGray, &UIGray::SetIsGray)
        .Property("defaultGrayMaterial", &UIGray::defaultGrayMaterial);
}

void BindUIHpbar(Engine::Lua::State& state)
{
    // Every entry is a direct member pointer, so a changed signature in UIHpbar changes what
    // scripts must pass, with no wrapper here to absorb it.
    Engine::Lua::Class<UIHpbar, Engine::Component>(state, "UIHpbar")
        .Method("Init", &UIHpbar::Init)
        .Method("SetValue", &UIHpbar::SetValue)
        .Method("SetCurValue", &UIHpbar::SetCurValue)
        .Property("images", &UIHpbar::images)
        .Property("imageTop", &UIHpbar::imageTop)
        .Property("imageLight", &UIHpbar::imageLight)
        .Property("imageBottom", &UIHpbar::imageBottom)
        .Property("imageNext", &UIHpbar::imageNext)
        .Property("textCount", &UIHpbar::textCount);
}

void BindUIModel(Engine::Lua::State& state)
{
    // The script names repeat the C++ spelling exactly, including the small first letter of
    // getItem and the form rectTransfom. Scripts have to use these spellings, so correct them only
    // together with their callers.
    Engine::Lua::Class<UIModel, Engine::Component>(state, "UIModel")
        .Method("Refresh", &UIModel::Refresh)
        .Method("Clear", &UIModel::Clear)
        .Method("PlayAnimAction", &UIModel::PlayAnimAction)
        .Method("getItem", &UIModel::getItem)
        .Property("modelCount", &UIModel::modelCount)
        .Property("models", &UIModel::models)
        .Property("isInitRefresh", &UIModel::isInitRefresh)
        .Property("rectTransfom", &UIModel::rectTransfom)
        .Property("renderTexture", &UIModel::renderTexture);
}

void BindModel(Engine::Lua::State& state)
{
    // Model is a plain object, not a component: it has no base class here and has a constructor
    // without arguments. A script can therefore create one and fill it through Set or through the
    // single properties.
    Engine::Lua::Class<Model>(state, "Model")
        .Constructor<>()
        .Method("Set", Extension(&SetModelBody), Extension(&SetModelParts))
        .Property("bodyName", &Model::bodyName)
        .Property("hairName", &Model::hairName)
        .Property("faceName", &Model::faceName)
        .Property("animAction", &Model::animAction)
        .Property("uiPos", &Model::uiPos)
        .Property("scale", &Model::scale)
        .Property("isUpdate", &Model::isUpdate)
        .Property("isShow", &Model::isShow);
}

void BindVelkEventListener(Engine::Lua::State& state)
{
    using Velk::VelkEventListener;
    // Methods and events do not pair up one to one as they do for UIEventListener. Only OnSelect,
    // OnDrag, OnDrop and OnScroll have an event of the same name in lower case; OnDeselect, for
    // example, has none, and onDoubleClick has no method. Get goes through GetVelkListener so that
    // a nil object is reported by name.
    Engine::Lua::Class<VelkEventListener, Engine::EventTrigger>(state, "Velk.VelkEventListener")
        .Method("Get", &GetVelkListener)
        .Method("OnPointerClick", &VelkEventListener::OnPointerClick)
        .Method("OnPointerDown", &VelkEventListener::OnPointerDown)
        .Method("OnPointerUp", &VelkEventListener::OnPointerUp)
        .Method("OnSelect", &VelkEventListener::OnSelect)
        .Method("OnDeselect", &VelkEventListener::OnDeselect)
        .Method("OnDrag", &VelkEventListener::OnDrag)
        .Method("OnDrop", &VelkEventListener::OnDrop)
        .Method("OnPointerEnter", &VelkEventListener::OnPointerEnter)
        .Method("OnPointerExit", &VelkEventListener::OnPointerExit)
        .Method("OnScroll", &VelkEventListener::OnScroll)
        .Method("OnBeginDrag", &VelkEventListener::OnBeginDrag)
        .Method("OnEndDrag", &VelkEventListener::OnEndDrag)
        .Event("onClick", &VelkEventListener::onClick)
        .Event("onDoubleClick", &VelkEventListener::onDoubleClick)
        .Event("onPress", &VelkEventListener::onPress)
        .Event("onSelect", &VelkEventListener::onSelect)
        .Event("onScroll", &VelkEventListener::onScroll)
        .Event("onDrag", &VelkEventListener::onDrag)
        .Event("onDragOver", &VelkEventListener::onDragOver)
        .Event("onDragOut", &VelkEventListener::onDragOut)
        .Event("onDrop", &VelkEventListener::onDrop)
        .Event("onClickBaseEvent", &VelkEventListener::onClickBaseEvent);
}

void BindUIGuideAnim(Engine::Lua::State& state)
{
    // Both methods use the free functions above, because the widget takes references and a script
    // may pass nil.
    Engine::Lua::Class<UIGuideAnim, Engine::Component>(state, "UIGuideAnim")
        .Method("PlayGuideAnim", Extension(&PlayGuideAnim))
        .Method("StopGuideAnim", Extension(&StopGuideAnim));
}

void BindUINewbiesGuide(Engine::Lua::State& state)
{
    // SetGuideRect goes through the nil test, while SetRect is bound as it is; keep the two apart
    // when renaming, as the names are close.
    Engine::Lua::Class<UINewbiesGuide, Engine::Component>(state, "UINewbiesGuide")
        .Method("SetGuideRect", Extension(&SetGuideRect))
        .Method("SetRect", &UINewbiesGuide::SetRect);
}

void BindUIClip(Engine::Lua::State& state)
{
    // Script and C++ names differ here: UseAsync, Speed, MaxIndex and Loop stand for members that
    // begin with a small letter, whereas setNativeSize and noDestoryList keep theirs. Index, Type,
    // AtlasName and noDestoryList are registered with setters, the other properties without.
    Engine::Lua::Class<UIClip, Engine::Component>(state, "UIClip")
        .Method("SetSpriteTypeNames", &UIClip::SetSpriteTypeNames)
        .Method("Seti18nIconsFolderPrefix", &UIClip::Seti18nIconsFolderPrefix)
        .Method("Seti18nTextureIconsFolderPrefix", &UIClip::Seti18nTextureIconsFolderPrefix)
        .Method("SetLang", &UIClip::SetLang)
        .Method("Change", &UIClip::Change)
        .Method("Play", &UIClip::Play)
        .Method("GetSpriteName", &UIClip::GetSpriteName)
        .Method("GetAtlasAssetPath", &UIClip::GetAtlasAssetPath)
        .Method("PreloadAtlas", &UIClip::PreloadAtlas)
        .Method("ClearAtlas", &UIClip::ClearAtlas)
        .Property("UseAsync", &UIClip::useAsync)
        .Property("setNativeSize", &UIClip::setNativeSize)
        .Property("Index", &UIClip::Index, &UIClip::SetIndex)
        .Property("Type", &UIClip::Type, &UIClip::SetType)
        .Property("AtlasName", &UIClip::AtlasName, &UIClip::SetAtlasName)
        .Property("Speed", &UIClip::speed)
        .Property("MaxIndex", &UIClip::maxIndex)
        .Property("Loop", &UIClip::loop)
        .Property("noDestoryList", &UIClip::noDestoryList, &UIClip::SetNoDestoryList);
}

void BindUIImage(Engine::Lua::State& state)
{
    // Both properties are registered with setters, so an assignment from a script runs SetAtlas or
    // SetSpriteName instead of writing a field. Image is named as the base.
    Engine::Lua::Class<Velk::UIImage, Engine::Image>(state, "Velk.UIImage")
        .Property("atlas", &Velk::UIImage::atlas, &Velk::UIImage::SetAtlas)
        .Property("spriteName", &Velk::UIImage::spriteName, &Velk::UIImage::SetSpriteName);
}

} // namespace Velk::Bindings
