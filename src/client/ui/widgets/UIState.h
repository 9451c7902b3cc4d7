#pragma once

#include "client/ui/widgets/UIStateSnapshots.h"
#include "scene/Component.h"
#include "scene/Fields.h"

#include <string>
#include <vector>

/// A widget's named looks. Each look holds snapshots of components below the widget (placement, picture, text,
/// outline, gradient, shadow); switching to a look writes every snapshot back, in that order of kinds, each list
/// in its own order. Nothing is applied until the first switch; nothing runs per frame. Main thread only.
class UIState : public Engine::Component
{
public:
    /// One look.
    struct State
    {
        std::string name;
        std::vector<UIStates::StateRectTransform> rectTransforms;
        std::vector<UIStates::StateImage> uiImages;
        std::vector<UIStates::StateText> uiTexts;
        std::vector<UIStates::StateOutline> uiOutLine;
        std::vector<UIStates::StateGradient> uiGradient;
        std::vector<UIStates::StateShadow> uiShadow;

        void Apply() const;
        static void Describe(Engine::Fields<State>& fields);
    };

    std::vector<State> states;
    int index = 0;

    /// Applies the first look of that name and makes it current; an unknown name changes nothing.
    void SetState(const std::string& name);
    /// The look named by the decimal text of `i`.
    void SetState(int i) { SetState(std::to_string(i)); }
    /// The current look's name; empty when `index` is outside the list.
    std::string currentStateName() const;

    /// In the current look, the component of the first snapshot of that kind whose object has this name.
    Engine::RectTransform* GetRectTransform(const std::string& name) const;
    Engine::Image* GetImage(const std::string& name) const;
    Engine::Text* GetText(const std::string& name) const;
    Engine::Shadow* GetuiOutLine(const std::string& name) const;
    Velk::UIGradient* GetuiGradient(const std::string& name) const;
    Engine::Shadow* GetuiShadow(const std::string& name) const;

    /// Stored fields: "states", "index".
    static void Describe(Engine::Fields<UIState>& fields);

private:
    const State* Current() const;
};
