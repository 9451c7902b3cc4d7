/*
 * Routes the public parse and stringify overloads to one reader or writer object made for each
 * call. The parse side hands over the text and an optional reviver. The stringify side turns the
 * indent argument into text and passes the replacer and key filter as pointers, null when the
 * overload has none.
 */
#include "client/net/JSON.h"

#include "client/net/JsonReader.h"
#include "client/net/JsonWriter.h"

#include <algorithm>

namespace Velk
{

JsonValue JSON::Parse(std::string_view text)
{
    return JsonReader(text, nullptr).Read();
}

JsonValue JSON::Parse(std::string_view text, const Reviver& reviver)
{
    JsonValue result = JsonReader(text, &reviver).Read();
    // The reader revives members and elements while it builds their containers, but not the
    // outermost value. That one comes last, here, so the reviver sees it with its contents already
    // replaced. It is also called when damaged text gave null.
    return reviver(std::string(), result);
}

std::string JSON::Stringify(const JsonValue& value)
{
    return Write(value, nullptr, nullptr, {});
}

std::string JSON::Stringify(const JsonValue& value, int indent)
{
    return Write(value, nullptr, nullptr, IndentOf(indent));
}

std::string JSON::Stringify(const JsonValue& value, std::string_view indent)
{
    return Write(value, nullptr, nullptr, IndentOf(indent));
}

std::string JSON::Stringify(const JsonValue& value, const Replacer& replacer)
{
    return Write(value, &replacer, nullptr, {});
}

std::string JSON::Stringify(const JsonValue& value, const Replacer& replacer, int indent)
{
    return Write(value, &replacer, nullptr, IndentOf(indent));
}

std::string JSON::Stringify(const JsonValue& value, const Replacer& replacer, std::string_view indent)
{
    return Write(value, &replacer, nullptr, IndentOf(indent));
}

std::string JSON::Stringify(const JsonValue& value, const KeyFilter& filter)
{
    return Write(value, nullptr, &filter, {});
}

std::string JSON::Stringify(const JsonValue& value, const KeyFilter& filter, int indent)
{
    return Write(value, nullptr, &filter, IndentOf(indent));
}

std::string JSON::Stringify(const JsonValue& value, const KeyFilter& filter, std::string_view indent)
{
    return Write(value, nullptr, &filter, IndentOf(indent));
}

std::string JSON::Stringify(const JsonValue& value, const Replacer& replacer, const KeyFilter& filter, int indent)
{
    return Write(value, &replacer, &filter, IndentOf(indent));
}

std::string JSON::Stringify(const JsonValue& value, const Replacer& replacer, const KeyFilter& filter,
                            std::string_view indent)
{
    return Write(value, &replacer, &filter, IndentOf(indent));
}

// The pointers refer to the caller's own arguments and are used only during this call.
std::string JSON::Write(const JsonValue& value, const Replacer* replacer, const KeyFilter* filter, std::string indent)
{
    return JsonWriter(replacer, filter, std::move(indent)).Write(value);
}

std::string JSON::IndentOf(int spaces)
{
    // Clamping first keeps a negative count from turning into a huge size: -3 gives no indent, 4
    // gives four spaces and 25 gives ten.
    return std::string(static_cast<std::size_t>(std::clamp(spaces, 0, kMaxIndent)), ' ');
}

std::string JSON::IndentOf(std::string_view text)
{
    // Cut after whole characters, so that a multi-byte character is never split.
    std::size_t end = 0;
    // Each pass takes a lead byte and then its continuation bytes (10xxxxxx). Eleven two-byte
    // characters are thus cut to ten characters, which are 20 bytes.
    for (int characters = 0; end < text.size() && characters < kMaxIndent; ++characters)
    {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return std::string(text.substr(0, end));
}

} // namespace Velk
