#include "ClientFixture.h"

#include "client/ClientTypes.h"
#include "client/app/Main.h"
#include "client/script_host/LuaNative.h"
#include "client/script_host/VelkLua.h"
#include "content/Resources.h"
#include "lua/native/ScriptKey.h"
#include "lua/native/VelkScript.h"
#include "scene/Application.h"
#include "scene/SceneObject.h"
#include "support/ScriptText.h"

namespace Testing
{

ClientFixture::ClientFixture()
{
    Velk::RegisterClientTypes();
    Engine::Application::SetPaths(package.Path().string(), data.Path().string(), package / "streaming", data / "cache");
    Engine::Application::SetPackageFacts("com.velk.test", "1.0", {});
    Engine::Resources::SetPackageRoot(package.Path());
    // The program's own resources are kept out of the way, so that a test sees only the files it writes.
    Engine::Resources::SetBuiltinFolder(package / "no-builtin");
    Velk::LuaNative::InitKey(LUAX_KEY_SCRIPT, Engine::ScriptKey);
}

void ClientFixture::WriteResource(std::string_view path, std::string_view bytes)
{
    package.Write("resources/" + std::string(path), bytes);
}

void ClientFixture::WriteModule(std::string_view name, std::string_view source)
{
    WriteResource("Scripts_Lua/" + std::string(name) + ".lua.bytes", source);
}

void ClientFixture::RegisterLast(std::vector<Engine::Lua::RegistrationLists::Action> actions)
{
    Engine::Lua::RegistrationLists::Add(9, [actions = std::move(actions)] { return actions; });
}

void ClientFixture::StartScripts(const std::string& main)
{
    Velk::VelkLua::AddPackagePath("Scripts_Lua");
    Velk::VelkLua::Run(main);
}

void ClientFixture::BootEntry()
{
    Engine::SceneObject::Create("Main").AddComponent<Zorbel::Main>();
    Frame();
}

Engine::Lua::State& ClientFixture::Script()
{
    Engine::Lua::State* state = Velk::VelkLua::G();
    if (!state)
        throw Engine::InvalidOperationFailure("the scripts have not been started");
    return *state;
}

void ClientFixture::Lua(const std::string& code)
{
    if (!Script().DoChunk(code, "=test"))
        ADD_FAILURE() << "the chunk failed:\n" << code;
}

std::string ClientFixture::Eval(const std::string& expression)
{
    return EvalText(Script(), expression);
}

std::string ClientFixture::ErrorOf(const std::string& code)
{
    return ErrorText(Script(), code);
}

} // namespace Testing
