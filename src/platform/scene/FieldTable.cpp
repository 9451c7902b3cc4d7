/*
 * Runs a class's stored fields over an owner in declaration order, whether the values come from a
 * file or another instance; adding an entry checks its name first, so names stay unique.
 */
#include "base/Failure.h"
#include "scene/Fields.h"

namespace Engine
{

FieldEntry& FieldTable::Add(std::unique_ptr<FieldEntry> entry)
{
    if (Find(entry->name()))
        throw ArgumentFailure("stored field '" + entry->name() + "' declared twice");
    return *m_Entries.emplace_back(std::move(entry));
}

const FieldEntry* FieldTable::Find(std::string_view name) const
{
    for (const auto& entry : m_Entries)
        if (entry->name() == name)
            return entry.get();
    return nullptr;
}

void FieldTable::Read(void* owner, const FieldSource& object, FieldReading& reading) const
{
    // All keys are checked before any field is read, so an unknown one fails with the owner still
    // unchanged. A field the file omits keeps its current value.
    for (std::string_view key : object.Keys())
        if (!Find(key))
            object.Fail("unknown field '" + std::string(key) + "'");
    for (const auto& entry : m_Entries)
        if (auto member = object.Member(entry->name()))
            entry->Read(owner, *member, reading);
}

void FieldTable::Copy(const void* from, void* to, FieldCopying& copying) const
{
    for (const auto& entry : m_Entries)
        if (entry->copied())
            entry->Copy(from, to, copying);
}

void FieldTable::Remap(void* owner, FieldCopying& copying) const
{
    for (const auto& entry : m_Entries)
        entry->Remap(owner, copying);
}

} // namespace Engine
