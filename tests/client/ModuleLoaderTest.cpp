#include "ClientFixture.h"
#include "client/script_host/VelkLua.h"
#include "content/Resources.h"
#include "lua/native/ScriptKey.h"
#include "lua/native/VelkScript.h"

#include <string>

using Velk::VelkLua;

namespace
{
class ModuleLoader : public Testing::ClientFixture
{
protected:
    ModuleLoader()
    {
        WriteResource("First/shared.lua.bytes", "return 'first'");
        WriteResource("Second/shared.lua.bytes", "return 'second'");
        WriteResource("Second/only.lua.bytes", "return 'second only'");
        WriteResource("bare.lua.bytes", "return 'bare'");
        WriteResource("First/ui/panel.lua.bytes", "return 'ui panel'");
        WriteResource("First/x/lua.lua.bytes", "return 'x/lua'");
        WriteResource("First/x.lua.bytes", "return 'x'");
        VelkLua::AddPackagePath("First");
        VelkLua::AddPackagePath("Second");
        VelkLua::Run("");
    }

    /// The keyed form of `source` under `key`.
    static std::string Keyed(const std::string& source, int key)
    {
        std::size_t length = 0;
        void* keyed = luaX_encodeChunk(source.data(), source.size(), key, &length);
        std::string bytes(static_cast<const char*>(keyed), length);
        luaX_freeMemory(keyed);
        return bytes;
    }
};

TEST_F(ModuleLoader, ANameBecomesAFileUnderEachPackageFolderInTurnThenTheBareFile)
{
    struct Case
    {
        const char* module;
        const char* value;
    };
    for (const Case& c : {Case{"shared", "first"}, Case{"only", "second only"}, Case{"bare", "bare"},
                          Case{"ui.panel", "ui panel"}, Case{"x.lua", "x/lua"}})
    {
        SCOPED_TRACE(c.module);
        EXPECT_EQ(VelkLua::LoadFile(c.module), "return '" + std::string(c.value) + "'");
        EXPECT_EQ(Eval("require('" + std::string(c.module) + "')"), c.value);
    }
    EXPECT_EQ(VelkLua::LoadFile("nowhere"), std::nullopt);
    EXPECT_NE(ErrorOf("require('nowhere')").find("nowhere"), std::string::npos);
}

TEST_F(ModuleLoader, RequireImportAndDofileAllReadThroughIt)
{
    WriteResource("Second/counted.lua.bytes", "loads = (loads or 0) + 1 return loads, 'extra'");
    Lua("import('counted') required = require('counted')");
    EXPECT_EQ(Eval("loads"), "1");
    EXPECT_EQ(Eval("required"), "1");
    // dofile runs the file again each time and hands back all its results.
    EXPECT_EQ(Eval("select('#', dofile('counted'))"), "2");
    EXPECT_EQ(Eval("dofile('counted')"), "3");
    EXPECT_NE(ErrorOf("dofile('nowhere')").find("nowhere"), std::string::npos);
}

TEST_F(ModuleLoader, ThePackageResourcesComeBeforeTheProgramsOwn)
{
    Testing::TempFolder builtin;
    builtin.Write("First/shared.lua.bytes", "return 'builtin'");
    builtin.Write("First/fallback.lua.bytes", "return 'builtin fallback'");
    Engine::Resources::SetBuiltinFolder(builtin.Path());
    EXPECT_EQ(Eval("require('shared')"), "first");
    EXPECT_EQ(Eval("require('fallback')"), "builtin fallback");
}

TEST_F(ModuleLoader, KeyedModulesLoadWithTheScriptKeyAndOthersAreTheRequestersError)
{
    WriteResource("First/secret.lua.bytes", Keyed("return 'opened'", Engine::ScriptKey));
    WriteResource("First/foreign.lua.bytes", Keyed("return 'opened'", Engine::ScriptKey ^ 0x1234));
    EXPECT_EQ(Eval("require('secret')"), "opened");
    const std::string error = ErrorOf("require('foreign')");
    EXPECT_NE(error.find("foreign"), std::string::npos) << error;
    EXPECT_EQ(Eval("package.loaded.foreign"), "nil");
}

TEST_F(ModuleLoader, AModuleThatDoesNotCompileIsTheRequestersError)
{
    WriteResource("First/broken.lua.bytes", "return return");
    const std::string error = ErrorOf("require('broken')");
    EXPECT_NE(error.find("broken"), std::string::npos) << error;
    EXPECT_EQ(Eval("1 + 1"), "2");
}

} // namespace
