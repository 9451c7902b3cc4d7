/*
 * Reads values out of a parsed JSON document with strict kind and range checks. Each FieldSource
 * is a view of one node; Element and Member make views of its children that point back to the
 * parent, and a failure walks those parents to spell out where the value stands. The views own
 * nothing, so the document and the parent views have to outlive them.
 */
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
} // namespace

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
    // The parser keeps non-negative integers as unsigned, so they are compared as such; read as
    // signed first, a value above the int64 range would wrap.
    if (node.is_number_unsigned())
    {
        const auto value = node.get<std::uint64_t>();
        // The sign of max is tested before the cast, which would turn -1 into 18446744073709551615
        // and let everything through. For an int8 field max is 127, so 200 fails here.
        if (max < 0 || value > static_cast<std::uint64_t>(max))
            Fail(std::to_string(value) + " is out of range " + std::to_string(min) + ".." + std::to_string(max));
        return static_cast<std::int64_t>(value);
    }
    // A number written with a fraction is held as floating point, so 3.0 is refused too.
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
    // A negative number is held as a signed integer and fails the first test, before get could
    // wrap it; -1 is reported as out of range, not as a wrong kind.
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
    // NaN would slip past a caller's own range comparisons, which are all false for it.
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
    return {&node[index], this, {}, index, m_File};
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
    // The name is taken from the document's own key, which lasts as long as the node, not from the
    // caller's view.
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

// Always throws, and the readers depend on it: after a failed check they would otherwise go on to
// use a node of the wrong kind.
void FieldSource::Fail(std::string_view message) const
{
    const std::string place = Path();
    throw FormatFailure(*m_File + ": " + (place.empty() ? "" : place + ": ") + std::string(message));
}

void FieldSource::Expected(const char* what) const
{
    Fail(std::string("expected ") + what + ", got " + KindName());
}

// Builds the path from the root down by recursion, the root itself giving an empty one. The
// parent's kind decides the form: for the size of the third element of items, the steps are items,
// items[2], items[2].size.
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
