// Any text read as a template file: it either builds a tree or fails with a format failure that names the file.
// A tree that was built is copied into the running scene and the copy destroyed, so that references between its
// objects and components are followed once more.
#include "base/Failure.h"
#include "scene/Instantiate.h"
#include "scene/Player.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One player for the whole run: templates are read while a player is current.
    static Engine::Player player;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Engine::Ref<Engine::Template> read;
    try
    {
        read = Engine::Template::Read(text, "Fuzz.prefab");
    }
    catch (const Engine::FormatFailure& failure)
    {
        if (failure.Message().find("Fuzz.prefab") == std::string::npos)
            __builtin_trap();
        return 0;
    }
    Engine::SceneObject& copy = Engine::Instantiate(*read);
    copy.DestroyImmediate();
    player.Step();
    return 0;
}
