#include "client/bindings/BindLists.h"

#include "client/bindings/BindCustom.h"
#include "client/bindings/BindExtension.h"
#include "exports/EngineBindings.h"
#include "exports/UiBindings.h"

namespace Velk
{

void AddBindLists()
{
    Engine::Lua::RegistrationLists::Add(0, &Engine::Exports::EngineBindList);
    Engine::Lua::RegistrationLists::Add(1, &Engine::Exports::UiBindList);
    Engine::Lua::RegistrationLists::Add(3, &BindCustom::GetBindList);
    Engine::Lua::RegistrationLists::Add(4, &BindExtension::GetBindList);
}

} // namespace Velk
