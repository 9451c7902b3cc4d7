/*
 * Switches between pages by hiding the old page's object and showing the new one, which is made on
 * first use. Selection by name ends in SetSelectedIndex, which updates the index, calls Show and
 * then raises the event. Pushing only adds to the list: it neither makes an object nor changes the
 * selection.
 */
#include "client/ui/views/UIViewStack.h"

#include "base/Log.h"
#include "client/assets/Assets.h"
#include "scene/Instantiate.h"
#include "scene/SceneObject.h"

#include <algorithm>

namespace Velk
{

void UIViewStack::View::Describe(Engine::Fields<View>& fields)
{
    fields.Add("name", &View::name);
    fields.Add("path", &View::path);
    fields.Add("value", &View::value);
}

void UIViewStack::Describe(Engine::Fields<UIViewStack>& fields)
{
    fields.Add("m_ViewList", &UIViewStack::m_ViewList);
}

void UIViewStack::SetSelectedIndex(int index)
{
    // With three pages 7 becomes 2 and -5 becomes -1; with no pages both bounds are -1, so nothing
    // can be selected.
    index = std::clamp(index, -1, static_cast<int>(m_ViewList.size()) - 1);
    if (index == m_SelectedIndex)
        return;
    if (IsPage(m_SelectedIndex))
        if (Engine::Transform* shown = m_ViewList[static_cast<std::size_t>(m_SelectedIndex)].value.TryGet())
            shown->sceneObject().SetActive(false);
    // Set before Show, so that code run by the waking page already reads the new index.
    m_SelectedIndex = index;
    if (IsPage(index))
        Show(index);
    onValueChanged.Invoke(index);
}

void UIViewStack::Show(int index)
{
    const View& page = m_ViewList[static_cast<std::size_t>(index)];
    if (Engine::Transform* made = page.value.TryGet())
    {
        made->sceneObject().SetActive(true);
        return;
    }
    // A page without object and path stays selected but shows nothing.
    if (page.path.empty())
        return;
    // Copied, because `page` refers into the list, and a push while the template wakes can move
    // the list's elements.
    const std::string name = page.name;
    auto stored = Assets::LoadAsset<Engine::Template>(page.path);
    if (!stored)
    {
        Engine::Log::Warning("UIViewStack '{}': no template at '{}' for page {}", sceneObject().name(), page.path,
                             index);
        return;
    }
    Engine::SceneObject& made = Engine::Instantiate(*stored, &transform());
    made.SetName(name);
    made.SetActive(true);
    // Looked up again: waking the page may have pushed pages or cleared the list.
    if (IsPage(index))
        m_ViewList[static_cast<std::size_t>(index)].value = &made.transform();
}

Engine::Transform* UIViewStack::selectedValue() const
{
    return IsPage(m_SelectedIndex) ? m_ViewList[static_cast<std::size_t>(m_SelectedIndex)].value.TryGet() : nullptr;
}

std::optional<std::string> UIViewStack::selectedName() const
{
    if (!IsPage(m_SelectedIndex))
        return std::nullopt;
    return m_ViewList[static_cast<std::size_t>(m_SelectedIndex)].name;
}

void UIViewStack::SetSelectedName(const std::string& name)
{
    if (selectedName() == name)
        return;
    if (name.empty())
    {
        SetSelectedIndex(-1);
        return;
    }
    // Searched from the back, so that for pages a, b, a the name "a" finds index 2.
    for (int index = static_cast<int>(m_ViewList.size()) - 1; index >= 0; --index)
        if (m_ViewList[static_cast<std::size_t>(index)].name == name)
        {
            SetSelectedIndex(index);
            return;
        }
}

void UIViewStack::Push(View view)
{
    m_ViewList.push_back(std::move(view));
}

void UIViewStack::Push(const std::string& path)
{
    // The empty name leaves this page reachable by index only.
    Push(View{{}, path, {}});
}

void UIViewStack::Push(const std::string& name, const std::string& path)
{
    Push(View{name, path, {}});
}

void UIViewStack::Push(const std::string& name, const std::string& path, Engine::Transform* value)
{
    // While `value` is alive, Show uses it and does not load `path`.
    Push(View{name, path, value});
}

void UIViewStack::Clear()
{
    m_ViewList.clear();
    // Without this, pages pushed later could fall under the old index and count as selected.
    m_SelectedIndex = -1;
}

} // namespace Velk
