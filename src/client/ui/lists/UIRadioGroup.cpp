/*
 * Keeps the selected index of a tab bar. A tab's report enters through DoChange, which stores the
 * index and calls the handler, while SetSelectIndex starts from code, finds the tab by its name
 * and leaves the handler to the report that follows. The toggle group is found or added on demand,
 * and Awake asks for it early.
 */
#include "client/ui/lists/UIRadioGroup.h"

#include "client/ui/lists/UITabButton.h"
#include "scene/Fields.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"
#include "ui/ToggleGroup.h"

void UIRadioGroup::Describe(Engine::Fields<UIRadioGroup>& fields)
{
    fields.Add("m_Layout", &UIRadioGroup::m_Layout);
    fields.Add("m_TabBtn", &UIRadioGroup::m_TabBtn);
    fields.Add("m_Values", &UIRadioGroup::m_Values);
    fields.Add("_selectIndex", &UIRadioGroup::_selectIndex);
}

void UIRadioGroup::Awake()
{
    toggleGroup();
}

Engine::ToggleGroup& UIRadioGroup::toggleGroup()
{
    if (auto* group = sceneObject().GetComponent<Engine::ToggleGroup>())
        return *group;
    return sceneObject().AddComponent<Engine::ToggleGroup>();
}

void UIRadioGroup::DoChange(int index)
{
    // Stored before the call, so a handler that reads selectIndex() sees the new value.
    _selectIndex = index;
    // A copy, so that a handler that replaces itself still runs to its end.
    const radioBtnEventHandler handler = enterHandler;
    if (handler)
        handler(index);
}

void UIRadioGroup::SetSelectIndex(int value)
{
    // Noted before the search, because switching the tab on can run the handler, and because the
    // value stands even when no child matches.
    _selectIndex = value;
    Engine::Transform& self = transform();
    const std::string name = std::to_string(value);
    for (int i = 0; i < self.childCount(); ++i)
    {
        Engine::SceneObject& child = self.GetChild(i).sceneObject();
        if (child.name() != name)
            continue;
        // The search ends at the first child of that name, whether or not it has a tab.
        if (auto* tab = child.GetComponent<Velk::UITabButton>())
            tab->SetIsOn(true);
        return;
    }
}

void UIRadioGroup::Clear()
{
    Engine::Transform& self = transform();
    // Runs backwards because each child leaves the list at once: with four children, 3, 2 and 1 go
    // and child 0 stays.
    for (int i = self.childCount() - 1; i >= 1; --i)
        self.GetChild(i).sceneObject().DestroyImmediate();
}
