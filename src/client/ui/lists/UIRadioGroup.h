#pragma once

#include "base/Callback.h"
#include "base/Handle.h"
#include "scene/Component.h"

#include <string>

namespace Engine
{
class SceneObject;
class ToggleGroup;
template <class T>
class Fields;
} // namespace Engine

/// The script side of a tab bar: it sits beside the toolkit's toggle group that its tabs (`Velk::UITabButton`,
/// named by their index) belong to, keeps the index that was last reported or set and hands each report to
/// `enterHandler`. A tab that switches off reports too, before the one that switches on. The group never reads
/// its toggles back. The group adds the toggle group to its object when the object has none. Main thread only.
class UIRadioGroup : public Engine::Component
{
public:
    using radioBtnEventHandler = Engine::Callback<void(int)>;

    bool m_Layout = false;
    /// The template of a tab, kept for the screens' authors.
    Engine::Handle<Engine::SceneObject> m_TabBtn;
    radioBtnEventHandler enterHandler;

    /// Stored fields: "m_Layout", "m_TabBtn", "m_Values", "_selectIndex".
    static void Describe(Engine::Fields<UIRadioGroup>& fields);

    /// Notes `index` as the selection and passes it to `enterHandler`.
    void DoChange(int index);

    int selectIndex() const noexcept { return _selectIndex; }
    /// Notes `value` and switches on the tab named by it, which then reports itself when it was off. A value
    /// without such a tab is only noted.
    void SetSelectIndex(int value);

    /// The comma-separated tab labels. Tabs are built from them only while screens are authored; in the running
    /// game, which is the only place this host runs, the text is just kept.
    const std::string& values() const noexcept { return m_Values; }
    void SetValues(std::string value) { m_Values = std::move(value); }

    /// Destroys at once every child but the first.
    void Clear();

    Engine::ToggleGroup& toggleGroup();

    void Awake() override;

private:
    std::string m_Values;
    int _selectIndex = 0;
};
