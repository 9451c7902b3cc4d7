#include "client/bindings/BindCustom.h"

std::vector<Engine::Lua::RegistrationLists::Action> BindCustom::GetBindList()
{
    using namespace Velk::Bindings;
    // In the export list's order, which puts every base before the classes derived from it.
    return {&BindVelkSDK,
            &BindVelkSDKServer,
            &BindVelkSDKUtil,
            &BindFileHelper,
            &BindLanguageLocation,
            &BindLanguage,
            &BindLocale,
            &BindRTUnit,
            &BindRenderTextureMngr,
            &BindTweenSet,
            &BindTweenSetDictionary,
            &BindSceneObjectUtil,
            &BindLayerUtil,
            &BindTween,
            &BindTweenEase,
            &BindTweenType,
            &BindUIAtlas,
            &BindUIContext,
            &BindUIFont,
            &BindUIScriptableView,
            &BindUIStyle,
            &BindUIViewRoot,
            &BindUIViewStack,
            &BindAssets,
            &BindResourceLocation,
            &BindAssetsFileAsync,
            &BindDisposable,
            &BindSceneObjectPool,
            &BindSceneHelper,
            &BindScheduler,
            &BindSchedulerProxy,
            &BindVelkHelper,
            &BindTimeHelper,
            &BindResolutionManager,
            &BindNotificationManager};
}
