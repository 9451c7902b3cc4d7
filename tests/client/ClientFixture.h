#pragma once

#include "lua/RegistrationLists.h"
#include "lua/State.h"
#include "native/TempFolder.h"
#include "scene/Input.h"
#include "support/PlayerFixture.h"

#include <string>
#include <string_view>
#include <vector>

namespace Testing
{

/// A fresh player as the client sees it: a fresh data folder, a package folder whose files the test writes, the
/// client's component classes registered and the script key set. Scripts start through the script host, or through
/// the entry component as the player starts a package without a first scene; the helpers then run Lua in the one
/// script state and read its values as text.
/// The folders outlive the player, which saves its preferences into the data folder when it ends.
struct ClientFolders
{
    TempFolder data;
    TempFolder package;
};

class ClientFixture : protected ClientFolders, public PlayerFixture
{
protected:
    ClientFixture();

    /// Writes `bytes` to `path` under the package's resources folder ("Scripts_Lua/GameMain.lua.bytes").
    void WriteResource(std::string_view path, std::string_view bytes);
    /// Writes the module `name` ("ui/panel") of the package folder "Scripts_Lua".
    void WriteModule(std::string_view name, std::string_view source);

    /// Registration actions of the test's own, run after every list of the client: the last thing before the
    /// first run's pre-run step. Added before the scripts start.
    void RegisterLast(std::vector<Engine::Lua::RegistrationLists::Action> actions);

    /// Starts the script host as the entry component does, without the entry's own steps: "Scripts_Lua" as the
    /// package folder, then the first run with `main` as the main module (none when empty).
    void StartScripts(const std::string& main = "");
    /// Starts the package as the player does without a first scene: an object holding the entry component, whose
    /// start runs in the first frame.
    void BootEntry();

    /// Runs a chunk; the test fails when it raises a script error.
    void Lua(const std::string& code);
    /// The text of `expression` through tostring, or "<script error>".
    std::string Eval(const std::string& expression);
    /// The message of the error that `code` raises, or "<no error>".
    std::string ErrorOf(const std::string& code);

    /// Queues a key change; the next frame sees it.
    static void Press(Engine::KeyCode key) { Engine::Input::QueueKey(key, true); }
    static void Release(Engine::KeyCode key) { Engine::Input::QueueKey(key, false); }

    Engine::Lua::State& Script();
};

} // namespace Testing
