#pragma once

#include "base/Handle.h"
#include "scene/Component.h"
#include "scene/Fields.h"

#include <cstdint>

namespace Engine
{
class Text;
}

/// The frame counter: every `frequency` seconds of game time it measures the frames shown per second of real
/// time and writes the rounded figure, followed by " fps", into the text of its object. Main thread only.
class FPS : public Engine::Component
{
public:
    float frequency = 0.5f;

    int FramesPerSec() const noexcept { return m_FramesPerSec; }

    void Start() override;

    /// Stored fields: "frequency".
    static void Describe(Engine::Fields<FPS>& fields);

private:
    Engine::Routine Measure();
    void Show(std::int64_t frames, double seconds);

    Engine::Handle<Engine::Text> txt;
    int m_FramesPerSec = 0;
};
