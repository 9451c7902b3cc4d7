#pragma once

#include "exports/EngineBindings.h"
#include "exports/UiBindings.h"
#include "lua/State.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>
#include <string>

namespace Testing
{

/// A UI fixture with a script state that knows the engine's and the toolkit's classes, and helpers that run Lua
/// and read results.
template <class Fixture>
class UiScripts : public Fixture
{
protected:
    UiScripts()
    {
        for (const auto& bind : Engine::Exports::EngineBindList())
            bind(state);
        for (const auto& bind : Engine::Exports::UiBindList())
            bind(state);
    }

    /// Runs a chunk; the test fails when it raises a script error.
    void Run(const std::string& code)
    {
        if (!state.DoChunk(code, "=test"))
            ADD_FAILURE() << "the chunk failed:\n" << code;
    }

    /// The text of `expression`, through tostring.
    std::string Eval(const std::string& expression) { return EvalText(state, expression); }

    Engine::Lua::State state;
};

} // namespace Testing
