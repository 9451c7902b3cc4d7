#pragma once

#include "EventRecorder.h"
#include "UiFixture.h"
#include "UiInput.h"
#include "ui/EventSystem.h"
#include "ui/GraphicRaycaster.h"

#include <string>
#include <vector>

namespace Testing
{

/// The overlay canvas of `UiFixture` with a graphic raycaster, input fed through the device layer and an event
/// system, so that tests read as `MoveTo(Centre(a)); Frame(); Press(); Frame(); Release(); Frame();`.
class UiEventsFixture : public UiFixture
{
protected:
    UiInput input{player};
    Engine::GraphicRaycaster& raycaster = canvasObject.AddComponent<Engine::GraphicRaycaster>();
    Engine::EventSystem& events = Engine::EventSystem::Ensure();
    std::vector<std::string> journal;

    UiEventsFixture()
    {
        // Places the canvas over the screen now, so that positions taken before the first frame hold.
        canvas.UpdatePlacement();
    }

    /// An image with a recorder on it, from `min` to `max` in the parent's units.
    EventRecorder& AddRecorded(const std::string& name, glm::vec2 min, glm::vec2 max,
                               Engine::SceneObject* parent = nullptr)
    {
        Engine::Image& image = AddImage(name, 0xFFFFFFFFu, min, max, parent);
        auto& recorder = image.sceneObject().AddComponent<EventRecorder>();
        recorder.journal = &journal;
        return recorder;
    }

    /// The screen point at the middle of a component's rectangle.
    static glm::vec2 Centre(const Engine::Component& component)
    {
        const Engine::RectTransform& rect = *component.sceneObject().rectTransform();
        const glm::vec3 world = rect.TransformPoint(glm::vec3(rect.rect().center(), 0));
        return {world.x, world.y};
    }

    void MoveTo(glm::vec2 at) { input.MoveTo(at); }
    void Press() { input.Press(); }
    void Release() { input.Release(); }

    /// Hovers, presses and releases at `at`, a frame each.
    void Click(glm::vec2 at)
    {
        MoveTo(at);
        Frame();
        Press();
        Frame();
        Release();
        Frame();
    }

    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
};

} // namespace Testing
