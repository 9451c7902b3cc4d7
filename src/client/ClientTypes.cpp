#include "client/ClientTypes.h"

#include "client/app/Main.h"
#include "client/app/VelkHelper.h"
#include "scene/ComponentType.h"

namespace Velk
{

void RegisterClientTypes()
{
    static const bool registered = []
    {
        Engine::ComponentTypes::Register<Zorbel::Main>("Zorbel.Main");
        Engine::ComponentTypes::Register<VelkHelper::VelkBehaviour>("VelkHelper.VelkBehaviour");
        return true;
    }();
    (void)registered;
}

} // namespace Velk
