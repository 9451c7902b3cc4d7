// Any text read and written back: the reader never fails on damaged text (only on number texts that are no
// numbers and on bad escapes), and what the writer makes of the tree is plain ASCII that reads again without
// a failure.
#include "base/Failure.h"
#include "client/net/JSON.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Velk::JsonValue tree;
    try
    {
        tree = Velk::JSON::Parse(text);
    }
    catch (const Engine::FormatFailure&)
    {
        return 0;
    }
    catch (const Engine::OverflowFailure&)
    {
        return 0;
    }
    std::string written = Velk::JSON::Stringify(tree, 2);
    for (char c : written)
        if (static_cast<unsigned char>(c) >= 0x80 || (c < 0x20 && c != '\n'))
            __builtin_trap();
    Velk::JSON::Parse(written);
    return 0;
}
