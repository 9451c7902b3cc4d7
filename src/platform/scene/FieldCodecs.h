#pragma once

#include "base/Handle.h"
#include "base/Ref.h"
#include "scene/Asset.h"
#include "scene/EnumNames.h"
#include "scene/FieldContext.h"
#include "scene/FieldSource.h"

#include <concepts>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine
{

template <class T>
class Fields;

/// How a stored value of type V is read from a file, and how a copy redirects the references inside it. Each
/// kind has a specialisation with `static void Read(const FieldSource&, V&, FieldReading&)` and, when values of
/// the kind can hold references into a tree, `static void Remap(V&, FieldCopying&)`; a copy first assigns the
/// value, then remaps it. Libraries add kinds (a colour type, a rectangle) by specialising it.
template <class V>
struct FieldCodec;

template <class V>
concept HasLinks = requires(V& value, FieldCopying& copying)
{
    FieldCodec<V>::Remap(value, copying);
};

template <class V>
void RemapValue(V& value, FieldCopying& copying)
{
    if constexpr (HasLinks<V>)
        FieldCodec<V>::Remap(value, copying);
}

/// A struct stored inside fields as an object: it lists its own fields in `static void Describe(Fields<V>&)`.
template <class V>
concept DescribedRecord = requires(Fields<V>& fields)
{
    fields.Include(&V::Describe);
};

template <>
struct FieldCodec<bool>
{
    static void Read(const FieldSource& source, bool& value, FieldReading&) { value = source.ReadBool(); }
};

template <std::integral V>
requires(!std::same_as<V, bool>) struct FieldCodec<V>
{
    static void Read(const FieldSource& source, V& value, FieldReading&)
    {
        if constexpr (std::is_signed_v<V>)
            value = static_cast<V>(source.ReadInteger(std::numeric_limits<V>::min(), std::numeric_limits<V>::max()));
        else
            value = static_cast<V>(source.ReadUnsigned(std::numeric_limits<V>::max()));
    }
};

template <std::floating_point V>
struct FieldCodec<V>
{
    static void Read(const FieldSource& source, V& value, FieldReading&)
    {
        const double number = source.ReadNumber();
        if (number > static_cast<double>(std::numeric_limits<V>::max()) ||
            number < -static_cast<double>(std::numeric_limits<V>::max()))
            source.Fail("the number is out of range");
        value = static_cast<V>(number);
    }
};

template <>
struct FieldCodec<std::string>
{
    static void Read(const FieldSource& source, std::string& value, FieldReading&) { value = source.ReadString(); }
};

/// Enums by registered name or by number.
template <class V>
requires std::is_enum_v<V>
struct FieldCodec<V>
{
    static void Read(const FieldSource& source, V& value, FieldReading& reading)
    {
        if (source.kind() == FieldSource::Kind::String)
        {
            value = static_cast<V>(FieldReading::EnumValue(source, typeid(V)));
            return;
        }
        std::underlying_type_t<V> number{};
        FieldCodec<std::underlying_type_t<V>>::Read(source, number, reading);
        value = static_cast<V>(number);
    }
};

/// Vectors and colours as arrays of their components.
template <glm::length_t N, class E, glm::qualifier Q>
struct FieldCodec<glm::vec<N, E, Q>>
{
    static void Read(const FieldSource& source, glm::vec<N, E, Q>& value, FieldReading& reading)
    {
        FieldReading::ExpectCount(source, static_cast<std::size_t>(N));
        for (glm::length_t i = 0; i < N; ++i)
            FieldCodec<E>::Read(source.Element(static_cast<std::size_t>(i)), value[i], reading);
    }
};

/// Rotations as [x, y, z, w].
template <class E, glm::qualifier Q>
struct FieldCodec<glm::qua<E, Q>>
{
    static void Read(const FieldSource& source, glm::qua<E, Q>& value, FieldReading& reading)
    {
        FieldReading::ExpectCount(source, 4);
        E parts[4]{};
        for (std::size_t i = 0; i < 4; ++i)
            FieldCodec<E>::Read(source.Element(i), parts[i], reading);
        value = glm::qua<E, Q>(parts[3], parts[0], parts[1], parts[2]);
    }
};

template <class V, class A>
struct FieldCodec<std::vector<V, A>>
{
    static void Read(const FieldSource& source, std::vector<V, A>& value, FieldReading& reading)
    {
        std::vector<V, A> read(source.ArraySize());
        for (std::size_t i = 0; i < read.size(); ++i)
        {
            V element{};
            FieldCodec<V>::Read(source.Element(i), element, reading);
            read[i] = std::move(element);
        }
        value = std::move(read);
    }
    static void Remap(std::vector<V, A>& value, FieldCopying& copying) requires HasLinks<V>
    {
        for (auto& element : value)
            RemapValue(element, copying);
    }
};

/// References into the same tree: `{ "object": "Child/Path", "component": "UIButton" }`, or null.
template <class T>
struct FieldCodec<Handle<T>>
{
    static void Read(const FieldSource& source, Handle<T>& value, FieldReading& reading)
    {
        value = Handle<T>(reading.Link<T>(source));
    }
    static void Remap(Handle<T>& value, FieldCopying& copying)
    {
        value = Handle<T>(copying.Counterpart(value.TryGet()));
    }
};

/// References to assets: `{ "asset": "UI/panel.png" }`, or null.
template <class T>
requires std::is_base_of_v<Asset, T>
struct FieldCodec<Ref<T>>
{
    static void Read(const FieldSource& source, Ref<T>& value, FieldReading& reading)
    {
        value = reading.AssetLink<T>(source);
    }
};

class FieldTable;
/// The fields of a record type, built once per process from its `Describe` (defined with `Fields`).
template <class V>
const FieldTable& RecordFields();

template <DescribedRecord V>
struct FieldCodec<V>
{
    static void Read(const FieldSource& source, V& value, FieldReading& reading)
    {
        RecordFields<V>().Read(&value, source, reading);
    }
    static void Remap(V& value, FieldCopying& copying) { RecordFields<V>().Remap(&value, copying); }
};

} // namespace Engine
