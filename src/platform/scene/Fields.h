#pragma once

#include "scene/FieldCodecs.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine
{

/// One stored field of a class, with its owner passed as a pointer to that class. Reading takes a value from a
/// file; copying takes it from another instance, with references into a copied tree redirected.
class FieldEntry
{
public:
    explicit FieldEntry(std::string name) : m_Name(std::move(name)) {}
    virtual ~FieldEntry() = default;
    FieldEntry(const FieldEntry&) = delete;
    FieldEntry& operator=(const FieldEntry&) = delete;

    const std::string& name() const noexcept { return m_Name; }
    bool copied() const noexcept { return m_Copied; }
    /// Readable from files but left out of copies, for a second spelling of a value that another field copies
    /// exactly (Euler angles beside the rotation).
    FieldEntry& NotCopied() noexcept
    {
        m_Copied = false;
        return *this;
    }

    virtual void Read(void* owner, const FieldSource& source, FieldReading& reading) const = 0;
    virtual void Copy(const void* from, void* to, FieldCopying& copying) const = 0;
    virtual void Remap(void* owner, FieldCopying& copying) const = 0;

private:
    std::string m_Name;
    bool m_Copied = true;
};

/// The stored fields of one class in declaration order; loading and copying both go through it. Fields are
/// applied in declaration order whatever the order in the file, so a class can rely on it (anchors before the
/// position they are measured from). Read-only once built.
class FieldTable
{
public:
    FieldEntry& Add(std::unique_ptr<FieldEntry> entry);
    const FieldEntry* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<FieldEntry>>& entries() const noexcept { return m_Entries; }
    bool empty() const noexcept { return m_Entries.empty(); }

    /// Reads the members of a file object; a member that names no field is a failure that names it.
    void Read(void* owner, const FieldSource& object, FieldReading& reading) const;
    void Copy(const void* from, void* to, FieldCopying& copying) const;
    void Remap(void* owner, FieldCopying& copying) const;

    std::vector<std::unique_ptr<FieldEntry>> TakeEntries() noexcept { return std::move(m_Entries); }

private:
    std::vector<std::unique_ptr<FieldEntry>> m_Entries;
};

/// The declaration of a class's stored fields, written once in its `static void Describe(Fields<T>&)`:
///
///     fields.Add("m_Direction", &UIScroller::m_Direction);                           // a member
///     fields.Add("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta); // a property
///     fields.Include(&Transform::Describe);                                          // a base's fields
///
/// A value's kind follows from its C++ type (see `FieldCodec`). Component classes registered with
/// `ComponentTypes::Register` and records stored inside fields are described this way.
template <class T>
class Fields
{
public:
    template <class V, class B>
    requires std::is_base_of_v<B, T> FieldEntry& Add(std::string name, V B::*member)
    {
        return m_Table.Add(std::make_unique<MemberEntry<V, B>>(std::move(name), member));
    }

    template <class Getter, class Setter>
    requires std::is_invocable_v<Getter, const T&> FieldEntry& Add(std::string name, Getter getter, Setter setter)
    {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        static_assert(std::is_invocable_v<Setter, T&, V>, "the setter must take the getter's value");
        return m_Table.Add(std::make_unique<PropertyEntry<V, Getter, Setter>>(std::move(name), getter, setter));
    }

    /// Adds the fields that a base class declares, in front of those added after.
    template <class B>
    requires std::is_base_of_v<B, T>
    void Include(void (*describe)(Fields<B>&))
    {
        if constexpr (std::is_same_v<B, T>)
            describe(*this);
        else
        {
            Fields<B> base;
            describe(base);
            for (auto& entry : base.table().TakeEntries())
                m_Table.Add(std::make_unique<BaseEntry<B>>(std::move(entry)));
        }
    }

    FieldTable& table() noexcept { return m_Table; }

private:
    static T& Owner(void* owner) { return *static_cast<T*>(owner); }
    static const T& Owner(const void* owner) { return *static_cast<const T*>(owner); }

    template <class V, class B>
    class MemberEntry final : public FieldEntry
    {
    public:
        MemberEntry(std::string name, V B::*member) : FieldEntry(std::move(name)), m_Member(member) {}
        void Read(void* owner, const FieldSource& source, FieldReading& reading) const override
        {
            FieldCodec<V>::Read(source, Owner(owner).*m_Member, reading);
        }
        void Copy(const void* from, void* to, FieldCopying& copying) const override
        {
            V& value = Owner(to).*m_Member;
            value = Owner(from).*m_Member;
            RemapValue(value, copying);
        }
        void Remap(void* owner, FieldCopying& copying) const override { RemapValue(Owner(owner).*m_Member, copying); }

    private:
        V B::*m_Member;
    };

    template <class V, class Getter, class Setter>
    class PropertyEntry final : public FieldEntry
    {
    public:
        PropertyEntry(std::string name, Getter getter, Setter setter)
            : FieldEntry(std::move(name)), m_Getter(getter), m_Setter(setter)
        {
        }
        void Read(void* owner, const FieldSource& source, FieldReading& reading) const override
        {
            // Starts from the current value, so that a record given in part keeps its other members.
            V value = std::invoke(m_Getter, Owner(static_cast<const void*>(owner)));
            FieldCodec<V>::Read(source, value, reading);
            std::invoke(m_Setter, Owner(owner), std::move(value));
        }
        void Copy(const void* from, void* to, FieldCopying& copying) const override
        {
            V value = std::invoke(m_Getter, Owner(from));
            RemapValue(value, copying);
            std::invoke(m_Setter, Owner(to), std::move(value));
        }
        void Remap(void* owner, FieldCopying& copying) const override
        {
            if constexpr (HasLinks<V>)
            {
                V value = std::invoke(m_Getter, Owner(static_cast<const void*>(owner)));
                RemapValue(value, copying);
                std::invoke(m_Setter, Owner(owner), std::move(value));
            }
        }

    private:
        Getter m_Getter;
        Setter m_Setter;
    };

    template <class B>
    class BaseEntry final : public FieldEntry
    {
    public:
        explicit BaseEntry(std::unique_ptr<FieldEntry> base) : FieldEntry(base->name()), m_Base(std::move(base))
        {
            if (!m_Base->copied())
                NotCopied();
        }
        void Read(void* owner, const FieldSource& source, FieldReading& reading) const override
        {
            m_Base->Read(Up(owner), source, reading);
        }
        void Copy(const void* from, void* to, FieldCopying& copying) const override
        {
            m_Base->Copy(Up(from), Up(to), copying);
        }
        void Remap(void* owner, FieldCopying& copying) const override { m_Base->Remap(Up(owner), copying); }

    private:
        static void* Up(void* owner) { return static_cast<B*>(static_cast<T*>(owner)); }
        static const void* Up(const void* owner) { return static_cast<const B*>(static_cast<const T*>(owner)); }
        std::unique_ptr<FieldEntry> m_Base;
    };

    FieldTable m_Table;
};

template <class V>
const FieldTable& RecordFields()
{
    static const FieldTable table = []
    {
        Fields<V> fields;
        fields.Include(&V::Describe);
        return std::move(fields.table());
    }();
    return table;
}

} // namespace Engine
