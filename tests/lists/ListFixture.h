#pragma once

#include "../ui/UiEventsFixture.h"
#include "client/core/ItemValue.h"
#include "client/core/SchedulerBehaviour.h"
#include "client/ui/lists/ListTypes.h"
#include "client/ui/lists/UIScroller.h"
#include "client/ui/lists/UITableView.h"

#include <memory>
#include <string>
#include <vector>

namespace Testing
{

/// An item value that is a number, equal to every other item of the same number.
struct NumberItem : Velk::ItemValue
{
    explicit NumberItem(int n) : value(n) {}
    bool Equals(const Velk::ItemValue& other) const override
    {
        const auto* number = dynamic_cast<const NumberItem*>(&other);
        return number && number->value == value;
    }
    int value;
};

inline Velk::ItemData Item(int n)
{
    return std::make_shared<NumberItem>(n);
}

inline int ValueOf(const Velk::ItemData& data)
{
    const auto* number = dynamic_cast<const NumberItem*>(data.get());
    return number ? number->value : -1;
}

/// A 60x60 view at (20, 20) on the 100x100 screen, with the scheduler running and real pointer input. Drags go
/// through the event system, so they pass its 10-pixel threshold before they begin.
class ListFixture : public UiEventsFixture
{
protected:
    ListFixture()
    {
        Velk::RegisterListTypes();
        Engine::SceneObject::Create("Scheduler").AddComponent<Velk::Scheduler::SchedulerBehaviour>();
    }

    /// A view object with a graphic to catch the pointer.
    Engine::SceneObject& AddView(const std::string& name, glm::vec2 min = {20, 20}, glm::vec2 max = {80, 80})
    {
        return AddImage(name, 0x202020FFu, min, max).sceneObject();
    }

    /// Presses at `from`, moves in steps of at most 5 pixels to `to`, a frame each; releases when asked.
    void Drag(glm::vec2 from, glm::vec2 to, bool release = true, int stepsPerFrame = 1)
    {
        MoveTo(from);
        Frame();
        Press();
        Frame();
        const glm::vec2 way = to - from;
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(way) / 5.0f)));
        for (int i = 1; i <= steps; ++i)
        {
            MoveTo(from + way * (static_cast<float>(i) / static_cast<float>(steps)));
            if (i % stepsPerFrame == 0 || i == steps)
                Frame();
        }
        if (release)
        {
            Release();
            Frame();
        }
    }
};

} // namespace Testing
