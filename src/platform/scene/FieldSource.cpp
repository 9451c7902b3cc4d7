#include "scene/FieldSource.h"

#include "base/Failure.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Engine
{
namespace
{
using Json = nlohmann::json;

const Json& Node(const void* node)
{
    return *static_cast<const Json*>(node);
}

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
        return (m_Stack.size() == 1 ? "" : ".") + m_Key;
    }

    bool Refuse(std::string message)
    {
        std::string place;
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

struct JsonDocument::Data
{
    Json root;
    std::string fileName;
};

JsonDocument::JsonDocument(std::unique_ptr<Data> data) : m_Data(std::move(data))
{
}

JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonDocument JsonDocument::Parse(std::string_view text, std::string fileName)
{
    auto data = std::make_unique<Data>();
    data->fileName = std::move(fileName);
    StrictBuilder builder(data->root);
    if (!Json::sax_parse(text, &builder, Json::input_format_t::json, true, false))
    {
        std::string error = builder.error().empty() ? std::string("not a JSON text") : builder.error();
        if (builder.errorPosition() > 0 && error.find(" at line ") == std::string::npos)
            error += " at " + LineAndColumn(text, builder.errorPosition());
        throw FormatFailure(data->fileName + ": " + error);
    }
    return JsonDocument(std::move(data));
}

FieldSource JsonDocument::root() const
{
    return FieldSource(&m_Data->root, nullptr, {}, 0, &m_Data->fileName);
}

const std::string& JsonDocument::fileName() const
{
    return m_Data->fileName;
}

FieldSource::Kind FieldSource::kind() const noexcept
{
    const Json& node = Node(m_Node);
    if (node.is_boolean())
        return Kind::Bool;
    if (node.is_number())
        return Kind::Number;
    if (node.is_string())
        return Kind::String;
    if (node.is_array())
        return Kind::Array;
    if (node.is_object())
        return Kind::Object;
    return Kind::Null;
}

const char* FieldSource::KindName() const noexcept
{
    switch (kind())
    {
    case Kind::Null:
        return "null";
    case Kind::Bool:
        return "a boolean";
    case Kind::Number:
        return "a number";
    case Kind::String:
        return "a string";
    case Kind::Array:
        return "an array";
    case Kind::Object:
        return "an object";
    }
    return "a value";
}

bool FieldSource::ReadBool() const
{
    const Json& node = Node(m_Node);
    if (!node.is_boolean())
        Expected("true or false");
    return node.get<bool>();
}

std::int64_t FieldSource::ReadInteger(std::int64_t min, std::int64_t max) const
{
    const Json& node = Node(m_Node);
    if (node.is_number_unsigned())
    {
        const auto value = node.get<std::uint64_t>();
        if (max < 0 || value > static_cast<std::uint64_t>(max))
            Fail(std::to_string(value) + " is out of range " + std::to_string(min) + ".." + std::to_string(max));
        return static_cast<std::int64_t>(value);
    }
    if (!node.is_number_integer())
        Expected("an integer");
    const auto value = node.get<std::int64_t>();
    if (value < min || value > max)
        Fail(std::to_string(value) + " is out of range " + std::to_string(min) + ".." + std::to_string(max));
    return value;
}

std::uint64_t FieldSource::ReadUnsigned(std::uint64_t max) const
{
    const Json& node = Node(m_Node);
    if (!node.is_number_integer())
        Expected("an integer");
    if (!node.is_number_unsigned() || node.get<std::uint64_t>() > max)
        Fail(node.dump() + " is out of range 0.." + std::to_string(max));
    return node.get<std::uint64_t>();
}

double FieldSource::ReadNumber() const
{
    const Json& node = Node(m_Node);
    if (!node.is_number())
        Expected("a number");
    const auto value = node.get<double>();
    if (!std::isfinite(value))
        Fail("the number is out of range");
    return value;
}

const std::string& FieldSource::ReadString() const
{
    const Json& node = Node(m_Node);
    if (!node.is_string())
        Expected("a string");
    return node.get_ref<const std::string&>();
}

std::size_t FieldSource::ArraySize() const
{
    const Json& node = Node(m_Node);
    if (!node.is_array())
        Expected("an array");
    return node.size();
}

FieldSource FieldSource::Element(std::size_t index) const
{
    const Json& node = Node(m_Node);
    if (!node.is_array())
        Expected("an array");
    if (index >= node.size())
        Fail("no element " + std::to_string(index));
    return FieldSource(&node[index], this, {}, index, m_File);
}

void FieldSource::ExpectObject() const
{
    if (!Node(m_Node).is_object())
        Expected("an object");
}

std::size_t FieldSource::MemberCount() const
{
    ExpectObject();
    return Node(m_Node).size();
}

std::optional<FieldSource> FieldSource::Member(std::string_view key) const
{
    ExpectObject();
    const Json& node = Node(m_Node);
    auto found = node.find(key);
    if (found == node.end())
        return std::nullopt;
    return FieldSource(&*found, this, found.key(), 0, m_File);
}

std::vector<std::string_view> FieldSource::Keys() const
{
    ExpectObject();
    std::vector<std::string_view> keys;
    const Json& node = Node(m_Node);
    for (auto it = node.begin(); it != node.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

void FieldSource::ExpectKeys(std::initializer_list<std::string_view> allowed) const
{
    for (std::string_view key : Keys())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            Fail("unknown key '" + std::string(key) + "'");
}

void FieldSource::Fail(std::string_view message) const
{
    const std::string place = Path();
    throw FormatFailure(*m_File + ": " + (place.empty() ? "" : place + ": ") + std::string(message));
}

void FieldSource::Expected(const char* what) const
{
    Fail(std::string("expected ") + what + ", got " + KindName());
}

std::string FieldSource::Path() const
{
    if (!m_Parent)
        return {};
    std::string place = m_Parent->Path();
    if (Node(m_Parent->m_Node).is_array())
        return place + "[" + std::to_string(m_Index) + "]";
    return place.empty() ? std::string(m_Key) : place + "." + std::string(m_Key);
}

} // namespace Engine
