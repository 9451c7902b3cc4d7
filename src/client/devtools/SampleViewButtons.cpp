/*
 * Builds a view from a template and maps its first controls to button indices. `OnCreated` must
 * run before clicks can be matched, since it fills the list that `OnButtonClick` searches.
 */
#include "client/devtools/SampleViewButtons.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "client/assets/Assets.h"
#include "client/core/TypeName.h"
#include "scene/Template.h"

#include <algorithm>

SampleViewButtons::SampleViewButtons(std::string templatePath, int count)
    : m_TemplatePath(std::move(templatePath)), m_Count(count)
{
}

void SampleViewButtons::OnCreated()
{
    const auto stored = Assets::LoadAsset<Engine::Template>(m_TemplatePath);
    if (!stored)
        throw Engine::IOFailure("view template " + m_TemplatePath + " cannot be loaded");
    // The controls come from the template, so it is applied before they are fetched by index; a
    // count of 21 takes indices 0 to 20.
    Initialize(stored);
    for (int i = 0; i < m_Count; ++i)
        m_Buttons.emplace_back(GetComponent(i));
}

void SampleViewButtons::OnButtonClick(Engine::Component& component)
{
    const Engine::Handle<Engine::Component> clicked(component);
    const auto found = std::find(m_Buttons.begin(), m_Buttons.end(), clicked);
    // A control outside the list is ignored, and the last click stays as it was.
    if (found == m_Buttons.end())
        return;
    m_LastClicked = static_cast<int>(found - m_Buttons.begin());
    Engine::Log::Info("{}: button {}", Velk::ShortTypeName(typeid(*this)), m_LastClicked);
}
