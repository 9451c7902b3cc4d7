/*
 * Registers stored preferences, the screen and the accelerometer as script classes. None of the
 * three has a constructor or a base class here; scripts use them through the class name. Small
 * lambdas stand in where a C++ signature does not suit a script call.
 */
#include "device/Accelerometer.h"
#include "device/Preferences.h"
#include "device/Screen.h"
#include "exports/EngineBindings.h"
#include "lua/Class.h"

namespace Engine::Exports
{

void BindDevice(Lua::State& state)
{
    using Lua::Overload;
    // A default argument is not part of a C++ function's type, so the getters' one-argument forms
    // need lambdas that call with the key alone. GetInt("a") thus uses the C++ default, while
    // GetInt("a", 5) passes 5 as the fallback.
    Lua::Class<Preferences>(state, "Engine.Preferences")
        .Method("SetInt", &Preferences::SetInt)
        .Method("SetFloat", &Preferences::SetFloat)
        .Method("SetString", &Preferences::SetString)
        .Method("GetInt",
                Overload<const std::string&>(+[](const std::string& key) { return Preferences::GetInt(key); }),
                Overload<const std::string&, int>(&Preferences::GetInt))
        .Method("GetFloat",
                Overload<const std::string&>(+[](const std::string& key) { return Preferences::GetFloat(key); }),
                Overload<const std::string&, float>(&Preferences::GetFloat))
        .Method("GetString",
                Overload<const std::string&>(+[](const std::string& key) { return Preferences::GetString(key); }),
                Overload<const std::string&, const std::string&>(&Preferences::GetString))
        .Method("HasKey", &Preferences::HasKey)
        .Method("DeleteKey", &Preferences::DeleteKey)
        .Method("DeleteAll", &Preferences::DeleteAll)
        .Method("Save", &Preferences::Save);

    // ResetResolution is the counterpart of SetResolution.
    Lua::Class<Screen>(state, "Engine.Screen")
        .Property("width", &Screen::width)
        .Property("height", &Screen::height)
        .Property("dpi", &Screen::dpi)
        .Method("SetResolution", &Screen::SetResolution)
        .Method("ResetResolution", &Screen::ResetResolution);

    // A desktop has no accelerometer; scripts and tests feed one to act out a shake.
    Lua::Class<Accelerometer>(state, "Engine.Accelerometer")
        .Property("acceleration", &Accelerometer::acceleration)
        .Property("present", &Accelerometer::present)
        .Method(
            "Feed",
            +[](float x, float y, float z) {
                // Packs the three script numbers into the single vector that Feed takes.
                Accelerometer::Feed({x, y, z});
            });
}

} // namespace Engine::Exports
