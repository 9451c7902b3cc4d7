/*
 * Registers the services that scripts reach through a class name: time, application, key input,
 * logging and scene loading. Key codes travel as plain numbers and are cast on the way to Input.
 * Scene loads come in two kinds: the direct one answers with a boolean, and the asynchronous one
 * with an operation that a script can poll or listen to. BindServices and BindScenes are separate
 * entries in the engine's list and share no state.
 */
#include "base/Log.h"
#include "exports/EngineBindings.h"
#include "lua/Class.h"
#include "scene/Application.h"
#include "scene/Input.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"
#include "scene/Time.h"

namespace Engine::Exports
{
namespace
{
// No range check: a number missing from the table below is passed on to Input as it is.
KeyCode Key(int code)
{
    return static_cast<KeyCode>(code);
}

void BindKeyCodes(Lua::State& state)
{
    // From Backspace to Delete the numbers are ASCII codes, with letters by their lower-case form,
    // so A is 97. Digits, letters and function keys each run without gaps, so a script may count:
    // Alpha0 + 5 is 53, Alpha5, and F1 + 4 is 286, F5. The numbers must agree with KeyCode in C++,
    // since Key casts them unchanged.
    Lua::Enum<KeyCode>(state, "Engine.KeyCode", {{"Backspace", 8},    {"Tab", 9},         {"Return", 13},
                                                 {"Escape", 27},      {"Space", 32},      {"Alpha0", 48},
                                                 {"Alpha1", 49},      {"Alpha2", 50},     {"Alpha3", 51},
                                                 {"Alpha4", 52},      {"Alpha5", 53},     {"Alpha6", 54},
                                                 {"Alpha7", 55},      {"Alpha8", 56},     {"Alpha9", 57},
                                                 {"A", 97},           {"B", 98},          {"C", 99},
                                                 {"D", 100},          {"E", 101},         {"F", 102},
                                                 {"G", 103},          {"H", 104},         {"I", 105},
                                                 {"J", 106},          {"K", 107},         {"L", 108},
                                                 {"M", 109},          {"N", 110},         {"O", 111},
                                                 {"P", 112},          {"Q", 113},         {"R", 114},
                                                 {"S", 115},          {"T", 116},         {"U", 117},
                                                 {"V", 118},          {"W", 119},         {"X", 120},
                                                 {"Y", 121},          {"Z", 122},         {"Delete", 127},
                                                 {"UpArrow", 273},    {"DownArrow", 274}, {"RightArrow", 275},
                                                 {"LeftArrow", 276},  {"Home", 278},      {"End", 279},
                                                 {"F1", 282},         {"F2", 283},        {"F3", 284},
                                                 {"F4", 285},         {"F5", 286},        {"F6", 287},
                                                 {"F7", 288},         {"F8", 289},        {"F9", 290},
                                                 {"F10", 291},        {"F11", 292},       {"F12", 293},
                                                 {"RightShift", 303}, {"LeftShift", 304}, {"RightControl", 305},
                                                 {"LeftControl", 306}});
}
} // namespace

void BindServices(Lua::State& state)
{
    // Of these, only timeScale names a setter function; writing it goes through SetTimeScale.
    Lua::Class<Time>(state, "Engine.Time")
        .Property("time", &Time::time)
        .Property("deltaTime", &Time::deltaTime)
        .Property("unscaledTime", &Time::unscaledTime)
        .Property("unscaledDeltaTime", &Time::unscaledDeltaTime)
        .Property("realtimeSinceStartup", &Time::realtimeSinceStartup)
        .Property("frameCount", &Time::frameCount)
        .Property("timeScale", &Time::timeScale, &Time::SetTimeScale);

    // The script name "version" reads packageVersion, so a search for the C++ name alone misses
    // its script users.
    Lua::Class<Application>(state, "Engine.Application")
        .Method("Quit", &Application::Quit)
        .Property("persistentDataPath", &Application::persistentDataPath)
        .Property("streamingAssetsPath", &Application::streamingAssetsPath)
        .Property("temporaryCachePath", &Application::temporaryCachePath)
        .Property("identifier", &Application::identifier)
        .Property("version", &Application::packageVersion);

    BindKeyCodes(state);
    // The three key queries take an int and convert it through Key, so a script can pass a table
    // value or a computed number alike.
    Lua::Class<Input>(state, "Engine.Input")
        .Method(
            "GetKey", +[](int code) { return Input::GetKey(Key(code)); })
        .Method(
            "GetKeyDown", +[](int code) { return Input::GetKeyDown(Key(code)); })
        .Method(
            "GetKeyUp", +[](int code) { return Input::GetKeyUp(Key(code)); })
        .Property("anyKey", &Input::anyKey);

    // Scripts know the log as Engine.Debug. Each lambda fixes the call to one text, whatever else
    // the C++ functions may accept.
    Lua::Class<Log>(state, "Engine.Debug")
        .Method(
            "Log", +[](const std::string& message) { Log::Info(message); })
        .Method(
            "LogWarning", +[](const std::string& message) { Log::Warning(message); })
        .Method(
            "LogError", +[](const std::string& message) { Log::Error(message); });
}

void BindScenes(Lua::State& state)
{
    // The numbers must equal those of LoadSceneMode; the two-argument load calls below take this
    // enum as their second argument.
    Lua::Enum<LoadSceneMode>(state, "Engine.LoadSceneMode", {{"Single", 0}, {"Additive", 1}});
    // LoadSceneAsync hands this out. A script can read isDone and progress over several frames, or
    // subscribe to "completed".
    Lua::Class<AsyncOperation>(state, "Engine.AsyncOperation")
        .Property("isDone", &AsyncOperation::isDone)
        .Property("progress", &AsyncOperation::progress)
        .Event("completed", &AsyncOperation::completed);
    // The unary plus turns the lambda into a plain function pointer, the form Overload is given
    // here.
    auto load = +[](const std::string& name, LoadSceneMode mode)
    {
        // The script learns only whether a scene came back: null becomes false, anything else
        // true.
        return SceneManager::LoadScene(name, mode) != nullptr;
    };
    // Leaves the mode out so that the C++ default applies, rather than repeating that default
    // here.
    auto loadSingle = +[](const std::string& name)
    {
        return SceneManager::LoadScene(name) != nullptr;
    };
    // The overloads differ by argument count: a name alone, or a name and a mode.
    Lua::Class<SceneManager>(state, "Engine.SceneManager")
        .Method("LoadScene", Lua::Overload<const std::string&>(loadSingle),
                Lua::Overload<const std::string&, LoadSceneMode>(load))
        .Method("LoadSceneAsync", Lua::Overload<const std::string&>(+[](const std::string& name) {
                    // Wrapped for the same reason as loadSingle: a pointer to the function itself
                    // would still demand the mode.
                    return SceneManager::LoadSceneAsync(name);
                }),
                Lua::Overload<const std::string&, LoadSceneMode>(&SceneManager::LoadSceneAsync))
        .Method("UnloadScene", &SceneManager::UnloadScene)
        .Method("SetActiveScene", &SceneManager::SetActiveScene)
        .Property(
            "activeSceneName", +[] { return SceneManager::GetActiveScene().name(); })
        .Property("sceneCount", &SceneManager::sceneCount);
}

} // namespace Engine::Exports
