#pragma once

#include "base/Ref.h"
#include "scene/Asset.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"

#include <string>
#include <string_view>

namespace Engine
{

/// A data asset (file extension ".asset"): records kept in the template form, one component a record on the
/// root, read once and shared. Its records are never woken or copied; callers read (and may edit) them in place.
/// Main thread only.
class DataAsset final : public Asset
{
public:
    /// Reads the file; a format failure names the file and the place, as for templates.
    static Ref<DataAsset> Read(std::string_view text, const std::string& fileName);

    DataAsset(std::string name, Ref<Template> stored);

    /// The record of class T, or null; the record keeps the data asset alive while it is held.
    template <class T>
    Ref<T> Get() const
    {
        T* record = m_Stored->root().template GetComponent<T>();
        return record ? Share(*record) : nullptr;
    }

private:
    Ref<Template> m_Stored;
};

} // namespace Engine
