#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// A cursor at one value of a `JsonDocument`, which knows its place ("components[2].Image.color") so that every
/// complaint names the file and the field. The readers check the kind and range of the value and fail with a
/// format failure otherwise. A cursor taken from another (`Element`, `Member`) must not outlive it.
class FieldSource
{
public:
    enum class Kind
    {
        Null,
        Bool,
        Number,
        String,
        Array,
        Object,
    };

    /// Arrays longer than this are refused, so that a small file cannot ask for a huge amount of memory.
    static constexpr std::size_t kMaxElements = 100000;

    Kind kind() const noexcept;
    bool IsNull() const noexcept { return kind() == Kind::Null; }
    /// "a string", "an array", ... for messages.
    const char* KindName() const noexcept;

    bool ReadBool() const;
    std::int64_t ReadInteger(std::int64_t min, std::int64_t max) const;
    std::uint64_t ReadUnsigned(std::uint64_t max) const;
    /// Any finite number.
    double ReadNumber() const;
    const std::string& ReadString() const;

    /// The element count of an array (a failure for another kind or for more than `kMaxElements`).
    std::size_t ArraySize() const;
    FieldSource Element(std::size_t index) const;

    /// A failure unless the value is an object.
    void ExpectObject() const;
    std::size_t MemberCount() const;
    /// The member of an object, or nothing.
    std::optional<FieldSource> Member(std::string_view key) const;
    /// The keys of an object in file order.
    std::vector<std::string_view> Keys() const;
    /// A failure unless the value is an object whose keys are all among `allowed`.
    void ExpectKeys(std::initializer_list<std::string_view> allowed) const;

    /// Throws a format failure "file: place: message".
    [[noreturn]] void Fail(std::string_view message) const;
    /// Where this value sits in the document, "" for the top.
    std::string Path() const;
    const std::string& fileName() const noexcept { return *m_File; }

private:
    friend class JsonDocument;
    FieldSource(const void* node, const FieldSource* parent, std::string_view key, std::size_t index,
                const std::string* file) noexcept
        : m_Node(node), m_Parent(parent), m_Key(key), m_Index(index), m_File(file)
    {
    }
    [[noreturn]] void Expected(const char* what) const;

    const void* m_Node;
    const FieldSource* m_Parent;
    std::string_view m_Key; // the key under which this sits in an object parent
    std::size_t m_Index;    // the index under which this sits in an array parent
    const std::string* m_File;
};

} // namespace Engine
