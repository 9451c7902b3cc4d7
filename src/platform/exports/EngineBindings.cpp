#include "exports/EngineBindings.h"

namespace Engine::Exports
{

std::vector<Lua::RegistrationLists::Action> EngineBindList()
{
    // Bases before the classes that derive from them, so that each class finds its parent registered.
    return {&BindVectors, &BindObjects, &BindTransforms, &BindServices, &BindScenes,
            &BindContent, &BindDevice,  &BindRendering,  &BindTweens};
}

} // namespace Engine::Exports
