#include "client/bindings/BindCustom.h"

std::vector<Engine::Lua::RegistrationLists::Action> BindCustom::GetBindList()
{
    using namespace Velk::Bindings;
    // In the export list's order, which puts every base before the classes derived from it.
    return {&BindVelkSDK,
            &BindVelkSDKServer,
            &BindVelkSDKUtil,
            &BindFileHelper,
            &BindRTUnit,
            &BindRenderTextureMngr,
            &BindTweenSet,
            &BindTweenSetDictionary,
            &BindTween,
            &BindTweenEase,
            &BindTweenType,
            &BindUIContext,
            &BindUIScriptableView,
            &BindUIStyle,
            &BindUIViewRoot,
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
