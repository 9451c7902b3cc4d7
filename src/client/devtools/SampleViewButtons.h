#pragma once

#include "base/Handle.h"
#include "client/ui/views/UIView.h"
#include "scene/Component.h"

#include <string>
#include <vector>

/// What the sample views share: a view built from one fixed template whose first `count` controls are its
/// buttons, taken by index, each click logged with the button's index. A view whose template cannot be loaded
/// is an error that names the template. Main thread only.
class SampleViewButtons : public Velk::UIView
{
public:
    SampleViewButtons(std::string templatePath, int count);

    const std::vector<Engine::Handle<Engine::Component>>& buttons() const noexcept { return m_Buttons; }
    /// The index of the last button clicked, -1 before any.
    int lastClicked() const noexcept { return m_LastClicked; }

    void OnCreated() override;
    void OnButtonClick(Engine::Component& component) override;

private:
    std::string m_TemplatePath;
    int m_Count;
    std::vector<Engine::Handle<Engine::Component>> m_Buttons;
    int m_LastClicked = -1;
};

/// The sample hero screen of the view framework: 21 buttons.
class BaseDemoUI_hero : public SampleViewButtons
{
public:
    static constexpr const char* kTemplate = "UI/BaseDemoUI_hero.prefab";
    BaseDemoUI_hero() : SampleViewButtons(kTemplate, 21) {}
};

/// The smallest sample view: 2 buttons.
class BaseNewUIView : public SampleViewButtons
{
public:
    static constexpr const char* kTemplate = "UI/BaseNewUIView.prefab";
    BaseNewUIView() : SampleViewButtons(kTemplate, 2) {}
};
