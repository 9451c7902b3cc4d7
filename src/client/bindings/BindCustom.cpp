#include "client/bindings/BindCustom.h"

std::vector<Engine::Lua::RegistrationLists::Action> BindCustom::GetBindList()
{
    using namespace Velk::Bindings;
    return {&BindDisposable,      &BindScheduler,       &BindSchedulerProxy, &BindVelkHelper,
            &BindTimeHelper,      &BindFileHelper,      &BindAssets,         &BindResourceLocation,
            &BindAssetsFileAsync, &BindSceneObjectPool, &BindSceneHelper};
}
