#pragma once

#include "base/Services.h"
#include "lua/Class.h"
#include "lua/State.h"
#include "support/LogWatch.h"
#include "support/ScriptText.h"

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
    std::string Eval(const std::string& expression) { return EvalText(state, expression); }

    /// The error message that running `code` raises, or "<no error>".
    std::string ErrorOf(const std::string& code) { return ErrorText(state, code); }

    Engine::ServiceHost host;
    LogWatch watch;
    Engine::Lua::State state;
};

} // namespace Testing
