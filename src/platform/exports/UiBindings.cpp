#include "exports/UiBindings.h"

namespace Engine::Exports
{

std::vector<Lua::RegistrationLists::Action> UiBindList()
{
    // Bases before the classes that derive from them.
    return {&BindUiCore, &BindUiText, &BindUiLayout, &BindUiEffects, &BindUiEvents, &BindUiControls, &BindUiInput};
}

} // namespace Engine::Exports
