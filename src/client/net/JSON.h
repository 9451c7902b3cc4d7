#pragma once

#include "base/Callback.h"
#include "client/net/JsonValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velk
{

/// Reads and writes JSON in the shape of the ECMAScript JSON object.
///
/// The reader is lenient: damaged text never raises a syntax error, the damaged part reads as null (a damaged
/// list or table makes the whole list or table null), and text after the first value is ignored. Numbers become
/// the narrowest of int, long, ulong for integers and float (when in range) or double otherwise. Only number texts
/// that cannot be converted ("-", "."), integers beyond 64 bits and a "\u" escape with non-hexadecimal digits
/// fail. Nesting deeper than `kMaxDepth` reads as null as a whole.
///
/// The writer always gives valid JSON: non-ASCII and control characters are escaped, a float that is not finite
/// is written as null, and a tree nesting deeper than `kMaxDepth` (a table that holds itself) is an
/// InvalidOperationFailure. Tables are written in their own order unless a key filter gives one.
class JSON
{
public:
    using Undefined = JsonUndefined;
    static constexpr JsonUndefined undefined{};

    /// Called with a key (a member's name, or an element's position as decimal text) and its value; what it
    /// returns takes the value's place. The top-level call has the empty key.
    using Reviver = Engine::Callback<JsonValue(const std::string& key, const JsonValue& value)>;
    using Replacer = Reviver;
    /// The keys to write, in this order, at every level of tables.
    using KeyFilter = std::vector<std::string>;

    static constexpr int kMaxDepth = 512;
    static constexpr int kMaxIndent = 10;

    static JsonValue Parse(std::string_view text);
    static JsonValue Parse(std::string_view text, const Reviver& reviver);

    static std::string Stringify(const JsonValue& value);
    static std::string Stringify(const JsonValue& value, int indent);
    static std::string Stringify(const JsonValue& value, std::string_view indent);
    static std::string Stringify(const JsonValue& value, const Replacer& replacer);
    static std::string Stringify(const JsonValue& value, const Replacer& replacer, int indent);
    static std::string Stringify(const JsonValue& value, const Replacer& replacer, std::string_view indent);
    static std::string Stringify(const JsonValue& value, const KeyFilter& filter);
    static std::string Stringify(const JsonValue& value, const KeyFilter& filter, int indent);
    static std::string Stringify(const JsonValue& value, const KeyFilter& filter, std::string_view indent);
    static std::string Stringify(const JsonValue& value, const Replacer& replacer, const KeyFilter& filter, int indent);
    static std::string Stringify(const JsonValue& value, const Replacer& replacer, const KeyFilter& filter,
                                 std::string_view indent);

private:
    static std::string Write(const JsonValue& value, const Replacer* replacer, const KeyFilter* filter,
                             std::string indent);
    static std::string IndentOf(int spaces);
    static std::string IndentOf(std::string_view text);
};

} // namespace Velk
