/*
 * Ties component classes and some of their enums to text names, so that a type can be found from a
 * name in a template or script. One public entry runs the whole sequence inside the initialiser of
 * a function-local static: the platform's groups first, then the client's components, with the
 * list, screen effect, widget, effect and developer tool groups called at fixed points in between.
 * The two helpers in the unnamed namespace have no guard of their own and rely on that static to
 * run once. A component added here needs its header included and a Register line of its own.
 */
#include "client/ClientTypes.h"

#include "client/app/Main.h"
#include "client/app/VelkHelper.h"
#include "client/assets/RTActor.h"
#include "client/devtools/DevToolsTypes.h"
#include "client/effects/DragEffect.h"
#include "client/effects/FakeLight.h"
#include "client/effects/FovOutline.h"
#include "client/effects/RollImage.h"
#include "client/effects/ScreenEffectTypes.h"
#include "client/effects/SequenceTextureAnimator.h"
#include "client/effects/Weather.h"
#include "client/effects/WeatherInfo.h"
#include "client/sdk/NotificationManager.h"
#include "client/sdk/VelkSDKReceiver.h"
#include "client/ui/lists/ListTypes.h"
#include "client/ui/lists/UIRadioGroup.h"
#include "client/ui/lists/UITabButton.h"
#include "client/ui/lists/UIToggleButton.h"
#include "client/ui/locale/Localizable.h"
#include "client/ui/locale/LocalizeButton.h"
#include "client/ui/locale/LocalizeImage.h"
#include "client/ui/locale/LocalizeText.h"
#include "client/ui/tween/ArrowTween.h"
#include "client/ui/tween/Tween.h"
#include "client/ui/tween/UITween.h"
#include "client/ui/tween/UpDownTween.h"
#include "client/ui/views/UIAtlas.h"
#include "client/ui/views/UIComponentCollection.h"
#include "client/ui/views/UIFont.h"
#include "client/ui/views/UIRect.h"
#include "client/ui/views/UIViewRoot.h"
#include "client/ui/views/UIViewSettings.h"
#include "client/ui/views/UIViewStack.h"
#include "client/ui/widgets/CircleImage.h"
#include "client/ui/widgets/LinkButton.h"
#include "client/ui/widgets/MultiTapButton.h"
#include "client/ui/widgets/NumText.h"
#include "client/ui/widgets/TiledImage.h"
#include "client/ui/widgets/TxtLimit.h"
#include "client/ui/widgets/TxtScroll.h"
#include "client/ui/widgets/UI3DPos.h"
#include "client/ui/widgets/UIButton.h"
#include "client/ui/widgets/UIClip.h"
#include "client/ui/widgets/UIEventListener.h"
#include "client/ui/widgets/UIFivePolygon.h"
#include "client/ui/widgets/UIGradient.h"
#include "client/ui/widgets/UIGray.h"
#include "client/ui/widgets/UIGuideAnim.h"
#include "client/ui/widgets/UIHpbar.h"
#include "client/ui/widgets/UIImage.h"
#include "client/ui/widgets/UIModel.h"
#include "client/ui/widgets/UINewbiesGuide.h"
#include "client/ui/widgets/UIProgressBar.h"
#include "client/ui/widgets/UIRectLayout.h"
#include "client/ui/widgets/UIRichText.h"
#include "client/ui/widgets/UIState.h"
#include "client/ui/widgets/UIUnderline.h"
#include "client/ui/widgets/UVScroller.h"
#include "client/ui/widgets/VelkEventListener.h"
#include "client/utilities/CaptureScreenUtil.h"
#include "client/utilities/LaunchMusic.h"
#include "client/utilities/ShakeEffect.h"
#include "device/AudioTypes.h"
#include "render/RenderTypes.h"
#include "scene/ComponentType.h"
#include "scene/EnumNames.h"
#include "tween/TweenTypes.h"
#include "ui/UiTypes.h"

namespace Velk
{
namespace
{
// The strings are written by hand and are not derived from the C++ names. A class can therefore be
// renamed or moved to another namespace without touching existing templates as long as its string
// stays the same, while a changed string cuts off whatever still uses the old one.
void RegisterWidgetTypes()
{
    Engine::ComponentTypes::Register<UIButton>("UIButton");
    Engine::ComponentTypes::Register<UIGray>("UIGray");
    Engine::ComponentTypes::Register<MultiTapButton>("MultiTapButton");
    Engine::ComponentTypes::Register<UIEventListener>("UIEventListener");
    Engine::ComponentTypes::Register<Velk::VelkEventListener>("Velk.VelkEventListener");
    Engine::ComponentTypes::Register<Velk::UIGradient>("Velk.UIGradient");
    Engine::ComponentTypes::Register<UIHpbar>("UIHpbar");
    Engine::ComponentTypes::Register<UIModel>("UIModel");
    Engine::ComponentTypes::Register<UIGuideAnim>("UIGuideAnim");
    Engine::ComponentTypes::Register<UINewbiesGuide>("UINewbiesGuide");
    Engine::ComponentTypes::Register<UIState>("UIState");
    Engine::ComponentTypes::Register<Velk::UI3DPos>("Velk.UI3DPos");
    Engine::ComponentTypes::Register<Velk::UIProgressBar>("Velk.UIProgressBar");
    Engine::ComponentTypes::Register<UVScroller>("UVScroller");
    // This class and the next three live in namespace Velk but are registered without the "Velk."
    // prefix, unlike Velk.UIGradient above. The short form is the registered name, so adding the
    // prefix for the sake of uniformity would change what templates have to say.
    Engine::ComponentTypes::Register<Velk::UIFivePolygon>("UIFivePolygon");
    Engine::ComponentTypes::Register<Velk::CircleImage>("CircleImage");
    Engine::ComponentTypes::Register<Velk::TiledImage>("TiledImage");
    Engine::ComponentTypes::Register<Velk::UIRectLayout>("UIRectLayout");
    Engine::ComponentTypes::Register<UIClip>("UIClip");
    // C++ keeps no enumerator names at run time, so each value is paired with its text by hand. An
    // enumerator added to AlignType has no name here until a pair is added too.
    Engine::EnumNames::Register<NumText::AlignType>({{"centre", NumText::AlignType::centre},
                                                     {"left", NumText::AlignType::left},
                                                     {"right", NumText::AlignType::right}});
    Engine::ComponentTypes::Register<NumText>("NumText");
    Engine::ComponentTypes::Register<Velk::UIImage>("Velk.UIImage");
    Engine::ComponentTypes::Register<Velk::UIUnderline>("Velk.UIUnderline");
    Engine::ComponentTypes::Register<LinkButton>("LinkButton");
    Engine::ComponentTypes::Register<Velk::TxtScroll>("Velk.TxtScroll");
    Engine::ComponentTypes::Register<TxtLimit>("TxtLimit");
}

void RegisterEffectTypes()
{
    Engine::ComponentTypes::Register<Zorbel::Weather>("Zorbel.Weather");
    Engine::ComponentTypes::Register<Zorbel::WeatherInfo>("Zorbel.WeatherInfo");
    // The leading :: picks the class from the global namespace. This code sits inside Velk, where
    // an unqualified name would find a member of Velk first if one with the same name existed.
    Engine::ComponentTypes::Register<::RollImage>("RollImage");
    Engine::EnumNames::Register<::SequenceTextureAnimator::WrapMode>(
        {{"Once", ::SequenceTextureAnimator::WrapMode::Once}, {"Loop", ::SequenceTextureAnimator::WrapMode::Loop}});
    Engine::ComponentTypes::Register<::SequenceTextureAnimator>("SequenceTextureAnimator");
    // The names are registered for DragEffect's own nested TouchPhase, given as the template
    // argument. A touch phase enum declared elsewhere is a different type, even with the same
    // enumerators.
    Engine::EnumNames::Register<::DragEffect::TouchPhase>({{"Began", ::DragEffect::TouchPhase::Began},
                                                           {"Moved", ::DragEffect::TouchPhase::Moved},
                                                           {"Stationary", ::DragEffect::TouchPhase::Stationary},
                                                           {"Ended", ::DragEffect::TouchPhase::Ended},
                                                           {"Canceled", ::DragEffect::TouchPhase::Canceled}});
    Engine::ComponentTypes::Register<::DragEffect>("DragEffect");
    Engine::ComponentTypes::Register<::FakeLight>("FakeLight");
    Engine::ComponentTypes::Register<::FovOutline>("FovOutline");
    // The strings copy the case of the enumerators, which is mixed: SPACE and BR are in capitals,
    // Text and Tab are not. Keep both sides of a pair spelled alike when editing.
    Engine::EnumNames::Register<Velk::UIRichText::Type>({{"Text", Velk::UIRichText::Type::Text},
                                                         {"SceneObject", Velk::UIRichText::Type::SceneObject},
                                                         {"SPACE", Velk::UIRichText::Type::SPACE},
                                                         {"Tab", Velk::UIRichText::Type::Tab},
                                                         {"BR", Velk::UIRichText::Type::BR}});
    // The rich text widget is registered here with the effects, along with its enum, and not in
    // RegisterWidgetTypes.
    Engine::ComponentTypes::Register<Velk::UIRichText>("Velk.UIRichText");
}
} // namespace

void RegisterClientTypes()
{
    // The language runs this initialiser once, even when several threads arrive together: the
    // others wait until it has finished. If a registration throws, the static stays uninitialised
    // and the next call starts again from the first line, repeating the names that had already
    // gone in. Nothing called from inside may call RegisterClientTypes again, because re-entering
    // the initialiser of a static that is still being built is undefined behaviour.
    static const bool registered = []
    {
        Engine::RegisterRenderTypes();
        Engine::RegisterUiTypes();
        Engine::RegisterTweenTypes();
        Engine::RegisterAudioTypes();
        Engine::ComponentTypes::Register<RTActor>("RTActor");
        Engine::ComponentTypes::Register<Velk::Tween>("Velk.Tween");
        Engine::ComponentTypes::Register<Velk::ArrowTween>("Velk.ArrowTween");
        Engine::ComponentTypes::Register<Velk::UpDownTween>("Velk.UpDownTween");
        Engine::ComponentTypes::Register<Velk::UITween>("Velk.UITween");
        Engine::ComponentTypes::Register<Velk::UITweenViewSet>("Velk.UITweenViewSet");
        Engine::ComponentTypes::Register<Velk::UITweenCellSet>("Velk.UITweenCellSet");
        // This call and the next hand over to groups declared beside their own classes, in
        // ListTypes.h and ScreenEffectTypes.h. The tab button, toggle button and radio group also
        // have their headers in the lists folder, yet they are registered one by one below.
        RegisterListTypes();
        RegisterScreenEffectTypes();
        Engine::ComponentTypes::Register<Velk::UITabButton>("Velk.UITabButton");
        Engine::ComponentTypes::Register<Velk::UIToggleButton>("Velk.UIToggleButton");
        Engine::ComponentTypes::Register<UIRadioGroup>("UIRadioGroup");
        Engine::ComponentTypes::Register<Zorbel::Main>("Zorbel.Main");
        Engine::ComponentTypes::Register<NotificationManager>("NotificationManager");
        // The compiler finds External through the enclosing Velk, but the string gets no such help
        // and has to spell out the full path, with dots in place of ::.
        Engine::ComponentTypes::Register<External::VelkSDKReceiver>("Velk.External.VelkSDKReceiver");
        Engine::ComponentTypes::Register<VelkHelper::VelkBehaviour>("VelkHelper.VelkBehaviour");
        Engine::ComponentTypes::Register<Velk::UIAtlas>("Velk.UIAtlas");
        Engine::ComponentTypes::Register<Velk::UIFont>("Velk.UIFont");
        Engine::ComponentTypes::Register<Velk::UIViewStack>("Velk.UIViewStack");
        Engine::ComponentTypes::Register<Velk::Localizable>("Velk.Localizable");
        Engine::ComponentTypes::Register<Velk::LocalizeText>("Velk.LocalizeText");
        Engine::ComponentTypes::Register<Velk::LocalizeImage>("Velk.LocalizeImage");
        Engine::ComponentTypes::Register<Velk::LocalizeButton>("Velk.LocalizeButton");
        // SetActive and SetLayer here are values of the InvisibleMode enum that share their
        // spelling with typical method names; nothing is called. The enum belongs to UIViewRoot,
        // so its names are kept next to that class's registration.
        Engine::EnumNames::Register<UIViewRoot::InvisibleMode>(
            {{"SetActive", UIViewRoot::InvisibleMode::SetActive}, {"SetLayer", UIViewRoot::InvisibleMode::SetLayer}});
        Engine::ComponentTypes::Register<UIViewRoot>("UIViewRoot");
        Engine::ComponentTypes::Register<UIViewSettings>("UIViewSettings");
        Engine::ComponentTypes::Register<UIComponentCollection>("UIComponentCollection");
        Engine::ComponentTypes::Register<UIRect>("UIRect");
        RegisterWidgetTypes();
        Engine::ComponentTypes::Register<CaptureScreenUtil>("CaptureScreenUtil");
        Engine::ComponentTypes::Register<LaunchMusic>("LaunchMusic");
        Engine::ComponentTypes::Register<ShakeEffect>("ShakeEffect");
        RegisterEffectTypes();
        RegisterDevToolsTypes();
        // The value carries no information. It gives the static something to be initialised with,
        // which is what ties the whole list to a single run.
        return true;
    }();
    (void)registered;
}

} // namespace Velk
