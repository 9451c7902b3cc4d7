/*
 * Turns the callbacks a component receives into text that a test can compare. Record attaches a
 * recorder to an object, the overrides pass their names to Note, and Note appends to a string
 * owned by the test.
 */
#pragma once

#include "scene/Component.h"
#include "scene/SceneObject.h"

#include <functional>
#include <string>

namespace Testing
{

/// A component that writes each callback it receives into a shared trace, as "name.Callback ".
class Recorder : public Engine::Component
{
public:
    // The trace is kept by reference and has to outlive the recorder, whose OnDestroy still writes
    // to it.
    Recorder(std::string& trace, std::string label) : m_Trace(trace), m_Label(std::move(label)) {}

    // Called after "Update" is noted, so whatever the hook causes appears behind that entry. It
    // may stay empty.
    std::function<void()> onUpdate;

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update | Engine::Steps::LateUpdate; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override
    {
        Note("Update");
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    // Label "off" with "Awake" gives "off.Awake ", an empty label just "Awake ". The trailing
    // space is part of the strings that tests compare.
    void Note(const char* callback) { m_Trace += (m_Label.empty() ? "" : m_Label + ".") + callback + " "; }

    std::string& m_Trace;
    std::string m_Label;
};

inline Recorder& Record(Engine::SceneObject& object, std::string& trace, std::string label = {})
{
    return object.AddComponent<Recorder>(trace, std::move(label));
}

} // namespace Testing
