/*
 * Switches a widget between named looks by writing stored component snapshots back. SetState picks
 * the look, records its index and applies it; the getters search only the snapshots of the look at
 * that index, not the scene, so an object without a snapshot there is not found.
 */
#include "client/ui/widgets/UIState.h"

#include "client/ui/widgets/UIGradient.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/Image.h"
#include "ui/Shadow.h"
#include "ui/Text.h"

namespace
{
// `get` turns a snapshot into its component; a snapshot that yields null is passed over. The call
// to front() only names the return type and is never run, so an empty list is fine and gives
// nullptr.
template <class List, class Get>
auto FindByName(const List& snapshots, const std::string& name, Get get) -> decltype(get(snapshots.front()))
{
    for (const auto& snapshot : snapshots)
        if (auto* component = get(snapshot); component && component->sceneObject().name() == name)
            return component;
    return nullptr;
}

template <class List>
void ApplyAll(const List& snapshots)
{
    for (const auto& snapshot : snapshots)
        snapshot.CopyDataToCom();
}
} // namespace

void UIState::State::Apply() const
{
    ApplyAll(rectTransforms);
    ApplyAll(uiImages);
    ApplyAll(uiTexts);
    // Outline and shadow snapshots both lead to Engine::Shadow components, so their order matters
    // if one component is in both lists: the shadow's snapshot is written last.
    ApplyAll(uiOutLine);
    ApplyAll(uiGradient);
    ApplyAll(uiShadow);
}

void UIState::State::Describe(Engine::Fields<State>& fields)
{
    fields.Add("name", &State::name);
    fields.Add("rectTransforms", &State::rectTransforms);
    fields.Add("uiImages", &State::uiImages);
    fields.Add("uiTexts", &State::uiTexts);
    fields.Add("uiOutLine", &State::uiOutLine);
    fields.Add("uiGradient", &State::uiGradient);
    fields.Add("uiShadow", &State::uiShadow);
}

// Asking for the current look again writes its snapshots once more, which undoes changes made to
// those components since.
void UIState::SetState(const std::string& name)
{
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
        {
            // Set before applying, so code that runs during the switch already sees the new look
            // as current.
            index = static_cast<int>(i);
            // A snapshot may change `states` (a script behind a component); the look is copied first.
            const State look = states[i];
            look.Apply();
            // Leaves at once, because the list may have changed during Apply and the loop must not
            // go on over it.
            return;
        }
}

std::string UIState::currentStateName() const
{
    const State* current = Current();
    return current ? current->name : std::string();
}

// The index is a public, stored field and may lie outside the list: with three looks, 2 gives the
// last one, while 3 and -1 give null. The pointer leads into `states` and holds only until that
// list changes.
const UIState::State* UIState::Current() const
{
    if (index < 0 || index >= static_cast<int>(states.size()))
        return nullptr;
    return &states[static_cast<std::size_t>(index)];
}

// The name is that of the scene object, not of the look; null means no current look or no match.
Engine::RectTransform* UIState::GetRectTransform(const std::string& name) const
{
    const State* current = Current();
    return current ? FindByName(current->rectTransforms, name, [](const auto& s) { return s.rectTransform(); })
                   : nullptr;
}

Engine::Image* UIState::GetImage(const std::string& name) const
{
    const State* current = Current();
    return current ? FindByName(current->uiImages, name, [](const auto& s) { return s.image(); }) : nullptr;
}

Engine::Text* UIState::GetText(const std::string& name) const
{
    const State* current = Current();
    return current ? FindByName(current->uiTexts, name, [](const auto& s) { return s.text(); }) : nullptr;
}

Engine::Shadow* UIState::GetuiOutLine(const std::string& name) const
{
    const State* current = Current();
    return current ? FindByName(current->uiOutLine, name, [](const auto& s) { return s.shadow(); }) : nullptr;
}

Velk::UIGradient* UIState::GetuiGradient(const std::string& name) const
{
    const State* current = Current();
    return current ? FindByName(current->uiGradient, name, [](const auto& s) { return s.gradient(); }) : nullptr;
}

Engine::Shadow* UIState::GetuiShadow(const std::string& name) const
{
    const State* current = Current();
    return current ? FindByName(current->uiShadow, name, [](const auto& s) { return s.shadow(); }) : nullptr;
}

void UIState::Describe(Engine::Fields<UIState>& fields)
{
    fields.Add("states", &UIState::states);
    // Loading an index does not apply its look, yet the getters and currentStateName already
    // answer from it.
    fields.Add("index", &UIState::index);
}
