/*
 * Adds the client's bind lists and then runs the class registration, either to its end within the
 * call or as a routine on the holder, depending on whether a progress callback was given.
 */
#include "client/script_host/ScriptRegistration.h"

#include "client/bindings/BindLists.h"
#include "lua/RegistrationRun.h"
#include "scene/SceneObject.h"

namespace Velk
{
namespace
{
/// Hosts the registration routine while it spans frames.
class RegistrationHost : public Engine::Component
{
};
} // namespace

void RegisterScriptClasses(Engine::Lua::State& state, Engine::SceneObject& holder,
                           const Engine::Callback<void(int)>& onProgress, std::function<void()> onComplete)
{
    AddBindLists();
    std::function<void(int)> progress;
    // An unset callback leaves `progress` empty, which the test below relies on. The lambda keeps
    // its own copy, because the routine can outlive the caller's reference.
    if (onProgress)
        progress = [onProgress](int percent)
        {
            onProgress(percent);
        };
    if (!progress)
    {
        Engine::Lua::RegistrationRun run(state, nullptr, std::move(onComplete));
        run.Advance();
        return;
    }
    holder.AddComponent<RegistrationHost>().StartRoutine(
        Engine::Lua::RegistrationRun::Start(state, std::move(progress), std::move(onComplete)));
}

} // namespace Velk
