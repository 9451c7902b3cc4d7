#include "client/ClientTypes.h"

#include "client/app/Main.h"
#include "client/app/VelkHelper.h"
#include "client/assets/RTActor.h"
#include "client/sdk/NotificationManager.h"
#include "client/sdk/VelkSDKReceiver.h"
#include "client/ui/lists/ListTypes.h"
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
#include "client/ui/widgets/MultiTapButton.h"
#include "client/ui/widgets/TiledImage.h"
#include "client/ui/widgets/UI3DPos.h"
#include "client/ui/widgets/UIButton.h"
#include "client/ui/widgets/UIEventListener.h"
#include "client/ui/widgets/UIFivePolygon.h"
#include "client/ui/widgets/UIGradient.h"
#include "client/ui/widgets/UIGray.h"
#include "client/ui/widgets/UIGuideAnim.h"
#include "client/ui/widgets/UIHpbar.h"
#include "client/ui/widgets/UIModel.h"
#include "client/ui/widgets/UINewbiesGuide.h"
#include "client/ui/widgets/UIProgressBar.h"
#include "client/ui/widgets/UIRectLayout.h"
#include "client/ui/widgets/UIRichText.h"
#include "client/ui/widgets/UIState.h"
#include "client/ui/widgets/UVScroller.h"
#include "client/ui/widgets/VelkEventListener.h"
#include "render/RenderTypes.h"
#include "scene/ComponentType.h"
#include "scene/EnumNames.h"
#include "tween/TweenTypes.h"
#include "ui/UiTypes.h"

namespace Velk
{
namespace
{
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
    Engine::ComponentTypes::Register<Velk::UIFivePolygon>("UIFivePolygon");
    Engine::ComponentTypes::Register<Velk::CircleImage>("CircleImage");
    Engine::ComponentTypes::Register<Velk::TiledImage>("TiledImage");
    Engine::ComponentTypes::Register<Velk::UIRectLayout>("UIRectLayout");
    Engine::EnumNames::Register<Velk::UIRichText::Type>({{"Text", Velk::UIRichText::Type::Text},
                                                         {"SceneObject", Velk::UIRichText::Type::SceneObject},
                                                         {"SPACE", Velk::UIRichText::Type::SPACE},
                                                         {"Tab", Velk::UIRichText::Type::Tab},
                                                         {"BR", Velk::UIRichText::Type::BR}});
    Engine::ComponentTypes::Register<Velk::UIRichText>("Velk.UIRichText");
}
} // namespace

void RegisterClientTypes()
{
    static const bool registered = []
    {
        Engine::RegisterRenderTypes();
        Engine::RegisterUiTypes();
        Engine::RegisterTweenTypes();
        Engine::ComponentTypes::Register<RTActor>("RTActor");
        Engine::ComponentTypes::Register<Velk::Tween>("Velk.Tween");
        Engine::ComponentTypes::Register<Velk::ArrowTween>("Velk.ArrowTween");
        Engine::ComponentTypes::Register<Velk::UpDownTween>("Velk.UpDownTween");
        Engine::ComponentTypes::Register<Velk::UITween>("Velk.UITween");
        Engine::ComponentTypes::Register<Velk::UITweenViewSet>("Velk.UITweenViewSet");
        Engine::ComponentTypes::Register<Velk::UITweenCellSet>("Velk.UITweenCellSet");
        RegisterListTypes();
        Engine::ComponentTypes::Register<Zorbel::Main>("Zorbel.Main");
        Engine::ComponentTypes::Register<NotificationManager>("NotificationManager");
        Engine::ComponentTypes::Register<External::VelkSDKReceiver>("Velk.External.VelkSDKReceiver");
        Engine::ComponentTypes::Register<VelkHelper::VelkBehaviour>("VelkHelper.VelkBehaviour");
        Engine::ComponentTypes::Register<Velk::UIAtlas>("Velk.UIAtlas");
        Engine::ComponentTypes::Register<Velk::UIFont>("Velk.UIFont");
        Engine::ComponentTypes::Register<Velk::UIViewStack>("Velk.UIViewStack");
        Engine::ComponentTypes::Register<Velk::Localizable>("Velk.Localizable");
        Engine::ComponentTypes::Register<Velk::LocalizeText>("Velk.LocalizeText");
        Engine::ComponentTypes::Register<Velk::LocalizeImage>("Velk.LocalizeImage");
        Engine::ComponentTypes::Register<Velk::LocalizeButton>("Velk.LocalizeButton");
        Engine::EnumNames::Register<UIViewRoot::InvisibleMode>(
            {{"SetActive", UIViewRoot::InvisibleMode::SetActive}, {"SetLayer", UIViewRoot::InvisibleMode::SetLayer}});
        Engine::ComponentTypes::Register<UIViewRoot>("UIViewRoot");
        Engine::ComponentTypes::Register<UIViewSettings>("UIViewSettings");
        Engine::ComponentTypes::Register<UIComponentCollection>("UIComponentCollection");
        Engine::ComponentTypes::Register<UIRect>("UIRect");
        RegisterWidgetTypes();
        return true;
    }();
    (void)registered;
}

} // namespace Velk
