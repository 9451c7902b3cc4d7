#include "client/ClientTypes.h"

#include "client/app/Main.h"
#include "client/app/VelkHelper.h"
#include "client/assets/RTActor.h"
#include "client/sdk/VelkSDKReceiver.h"
#include "render/RenderTypes.h"
#include "scene/ComponentType.h"
#include "ui/UiTypes.h"

namespace Velk
{

void RegisterClientTypes()
{
    static const bool registered = []
    {
        Engine::RegisterRenderTypes();
        Engine::RegisterUiTypes();
        Engine::ComponentTypes::Register<RTActor>("RTActor");
        Engine::ComponentTypes::Register<Zorbel::Main>("Zorbel.Main");
        Engine::ComponentTypes::Register<External::VelkSDKReceiver>("Velk.External.VelkSDKReceiver");
        Engine::ComponentTypes::Register<VelkHelper::VelkBehaviour>("VelkHelper.VelkBehaviour");
        return true;
    }();
    (void)registered;
}

} // namespace Velk
