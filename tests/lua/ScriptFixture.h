#pragma once

#include "base/Services.h"
#include "lua/Class.h"
#include "lua/State.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>
#include <string>

namespace Testing
{

/// A fresh player's services, a log watch and a script state, with helpers that run Lua and read results.
class ScriptFixture : public ::testing::Test
{
protected:
    /// Runs a chunk; the test fails when it raises a script error.
    void Run(const std::string& code)
    {
        if (!state.DoChunk(code, "=test"))
            ADD_FAILURE() << "the chunk failed:\n" << code;
    }

    /// The text of `expression`, through tostring.
    std::string Eval(const std::string& expression)
    {
        const int top = state.Top();
        if (!state.DoChunk("return tostring(" + expression + ")", "=test", 1))
            return "<script error>";
        std::string text = lua_tostring(state.L(), -1);
        lua_settop(state.L(), top);
        return text;
    }

    /// The error message that running `code` raises, or "<no error>".
    std::string ErrorOf(const std::string& code)
    {
        return Eval("select(2, pcall(function() " + code + "\n end)) or '<no error>'");
    }

    Engine::ServiceHost host;
    LogWatch watch;
    Engine::Lua::State state;
};

} // namespace Testing
