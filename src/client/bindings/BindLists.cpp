#include "client/bindings/BindLists.h"

#include "client/bindings/BindCustom.h"
#include "client/bindings/BindExtension.h"
#include "exports/EngineBindings.h"

namespace Velk
{

void AddBindLists()
{
    Engine::Lua::RegistrationLists::Add(0, &Engine::Exports::EngineBindList);
    Engine::Lua::RegistrationLists::Add(3, &BindCustom::GetBindList);
    Engine::Lua::RegistrationLists::Add(4, &BindExtension::GetBindList);
}

} // namespace Velk
