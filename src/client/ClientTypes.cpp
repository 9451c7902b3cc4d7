#include "client/ClientTypes.h"

#include "client/app/Main.h"
#include "client/app/VelkHelper.h"
#include "client/assets/RTActor.h"
#include "client/sdk/NotificationManager.h"
#include "client/sdk/VelkSDKReceiver.h"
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
#include "render/RenderTypes.h"
#include "scene/ComponentType.h"
#include "scene/EnumNames.h"
#include "tween/TweenTypes.h"
#include "ui/UiTypes.h"

namespace Velk
{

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
        return true;
    }();
    (void)registered;
}

} // namespace Velk
