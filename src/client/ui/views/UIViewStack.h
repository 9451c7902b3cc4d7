#pragma once

#include "base/Event.h"
#include "base/Handle.h"
#include "scene/Component.h"
#include "scene/Fields.h"
#include "scene/Transform.h"

#include <optional>
#include <string>
#include <vector>

namespace Velk
{

/// Tab pages under one object, one of them shown at a time. A page is a named template path; its object is made
/// from the template under the stack the first time the page is selected, and afterwards only shown and hidden.
/// Selecting raises `onValueChanged` with the new index (-1 for none), also from inside a handler. Main thread only.
class UIViewStack : public Engine::Component
{
public:
    struct View
    {
        std::string name;
        /// The asset path of the page's template.
        std::string path;
        /// The page's object once made (or given).
        Engine::Handle<Engine::Transform> value;

        static void Describe(Engine::Fields<View>& fields);
    };

    Engine::Event<int> onValueChanged;

    int selectedIndex() const noexcept { return m_SelectedIndex; }
    /// Clamped to -1 .. the last page; the current index changes nothing.
    void SetSelectedIndex(int index);
    /// The selected page's object, or null.
    Engine::Transform* selectedValue() const;
    /// The selected page's name, or none when nothing is selected.
    std::optional<std::string> selectedName() const;
    /// Selects the last page of that name; an empty name selects none, a name no page has changes nothing.
    void SetSelectedName(const std::string& name);

    void Push(View view);
    void Push(const std::string& path);
    void Push(const std::string& name, const std::string& path);
    void Push(const std::string& name, const std::string& path, Engine::Transform* value);
    /// Forgets every page and selects none, leaving the pages' objects as they are and raising nothing.
    void Clear();

    const std::vector<View>& views() const noexcept { return m_ViewList; }

    static void Describe(Engine::Fields<UIViewStack>& fields);

private:
    bool IsPage(int index) const noexcept { return index >= 0 && index < static_cast<int>(m_ViewList.size()); }
    void Show(int index);

    std::vector<View> m_ViewList;
    int m_SelectedIndex = -1;
};

} // namespace Velk
