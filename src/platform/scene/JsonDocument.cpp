/*
 * Parses JSON text into a tree that FieldSource cursors walk. The parser reports each value to a
 * builder, which places it in the innermost open container and keeps a stack of those containers
 * with a path segment for each. A callback that returns false stops the parse, and Parse turns the
 * stored message into a format failure that starts with the file name. The finished tree and the
 * file name live together on the heap, where the cursors point.
 */
#include "scene/JsonDocument.h"

#include "base/Failure.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Engine
{
namespace
{
using Json = nlohmann::json;

/// Builds the document as the parser reads it, refusing duplicate keys and deep nesting on the way, which the
/// library's own builder lets through.
class StrictBuilder
{
public:
    explicit StrictBuilder(Json& root) : m_Root(root) {}

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool value) { return Put(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Put(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(Json(value)); }
    bool number_float(Json::number_float_t value, const std::string&) { return Put(Json(value)); }
    bool string(std::string& value) { return Put(Json(std::move(value))); }
    bool binary(Json::binary_t&) { return Refuse("binary values are not JSON"); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& key)
    {
        Json& object = *m_Stack.back();
        // Checked when the key arrives, before its value can overwrite the earlier one. The key is
        // then kept until the value or container that follows takes its slot.
        if (object.contains(key))
            return Refuse("duplicate key '" + key + "'");
        m_Key = std::move(key);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& failure)
    {
        m_ErrorPosition = position;
        std::string text = failure.what();
        // The library prefixes its own error code, which says nothing to a reader of the file.
        if (auto end = text.find("] "); text.starts_with("[json.exception.") && end != std::string::npos)
            text.erase(0, end + 2);
        m_Error = std::move(text);
        return false;
    }

    const std::string& error() const { return m_Error; }
    /// The byte offset of a syntax error, when the parser gave one.
    std::size_t errorPosition() const { return m_ErrorPosition; }

private:
    bool Put(Json value)
    {
        if (!Place(std::move(value)))
            return Refuse("an array of more than " + std::to_string(FieldSource::kMaxElements) + " elements");
        return true;
    }

    // Gives the address of the stored value, or null when the array is full. The addresses on the
    // stack stay valid because only the innermost container grows; an outer one gets no new
    // element until those inside it are closed.
    Json* Place(Json value)
    {
        if (m_Stack.empty())
        {
            m_Root = std::move(value);
            return &m_Root;
        }
        Json& parent = *m_Stack.back();
        if (parent.is_array())
        {
            if (parent.size() >= FieldSource::kMaxElements)
                return nullptr;
            parent.push_back(std::move(value));
            return &parent.back();
        }
        Json& slot = parent[m_Key];
        slot = std::move(value);
        return &slot;
    }

    bool Open(Json value)
    {
        if (m_Stack.size() >= JsonDocument::kMaxDepth)
            return Refuse("nesting deeper than " + std::to_string(JsonDocument::kMaxDepth) + " levels");
        // Taken before the value is placed, since placing it grows the array: the third element is
        // "[2]" now and would be "[3]" afterwards.
        std::string segment = Segment();
        Json* placed = Place(std::move(value));
        if (!placed)
            return Refuse("an array of more than " + std::to_string(FieldSource::kMaxElements) + " elements");
        m_Stack.push_back(placed);
        m_Path.push_back(std::move(segment));
        return true;
    }

    bool Close()
    {
        // The stack and the path are pushed and popped together, so each open container has
        // exactly one segment.
        m_Stack.pop_back();
        m_Path.pop_back();
        return true;
    }

    std::string Segment() const
    {
        if (m_Stack.empty())
            return {};
        if (m_Stack.back()->is_array())
            return "[" + std::to_string(m_Stack.back()->size()) + "]";
        // Members of the top object get no dot. With "Image" in the second element of
        // "components", the segments are "", "components", "[1]" and ".Image", which join to
        // "components[1].Image".
        return (m_Stack.size() == 1 ? "" : ".") + m_Key;
    }

    bool Refuse(std::string message)
    {
        std::string place;
        // The place is that of the innermost open container, so a repeated "x" in the second
        // component reads "components[1]: duplicate key 'x'".
        for (const auto& segment : m_Path)
            place += segment;
        if (!place.empty() && place.front() == '.')
            place.erase(0, 1);
        m_Error = place.empty() ? std::move(message) : place + ": " + message;
        return false;
    }

    Json& m_Root;
    std::vector<Json*> m_Stack;
    std::vector<std::string> m_Path;
    std::string m_Key;
    std::string m_Error;
    std::size_t m_ErrorPosition = 0;
};

/// "line L, column C" of a byte offset, for the parser's messages that give none.
std::string LineAndColumn(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    const auto before = text.substr(0, offset);
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const auto lineStart = before.rfind('\n');
    const auto column = lineStart == std::string_view::npos ? offset : offset - lineStart - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}
} // namespace

// Only the JSON library's own destructor could throw here, and it does so only when memory runs out.
struct JsonDocument::Data // NOLINT(bugprone-exception-escape)
{
    Json root;
    std::string fileName;
};

JsonDocument::JsonDocument(std::unique_ptr<Data> data) : m_Data(std::move(data))
{
}

// The moves and the destructor are defaulted here because Data is complete only in this file.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonDocument JsonDocument::Parse(std::string_view text, std::string fileName)
{
    auto data = std::make_unique<Data>();
    data->fileName = std::move(fileName);
    StrictBuilder builder(data->root);
    // The last two arguments make text after the document an error and refuse comments.
    if (!Json::sax_parse(text, &builder, Json::input_format_t::json, true, false))
    {
        std::string error = builder.error().empty() ? std::string("not a JSON text") : builder.error();
        // The builder's own refusals leave the position at 0 and name a path instead, so only
        // syntax errors gain a line and column, and only if the message has none.
        if (builder.errorPosition() > 0 && error.find(" at line ") == std::string::npos)
            error += " at " + LineAndColumn(text, builder.errorPosition());
        throw FormatFailure(data->fileName + ": " + error);
    }
    return JsonDocument(std::move(data));
}

FieldSource JsonDocument::root() const
{
    // The cursor points into the heap data, so it survives a move of the document but not its
    // destruction.
    return {&m_Data->root, nullptr, {}, 0, &m_Data->fileName};
}

const std::string& JsonDocument::fileName() const
{
    return m_Data->fileName;
}

} // namespace Engine
