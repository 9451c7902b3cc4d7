#include "client/devtools/FPS.h"

#include "scene/Fields.h"
#include "scene/SceneObject.h"
#include "scene/Time.h"
#include "ui/Text.h"

#include <cmath>
#include <string>

void FPS::Describe(Engine::Fields<FPS>& fields)
{
    fields.Add("frequency", &FPS::frequency);
}

void FPS::Start()
{
    txt = sceneObject().GetComponent<Engine::Text>();
    StartRoutine(Measure());
}

Engine::Routine FPS::Measure()
{
    for (;;)
    {
        const std::int64_t firstFrame = Engine::Time::frameCount();
        const double firstTime = Engine::Time::realtimeAsDouble();
        co_await Engine::WaitSeconds{frequency};
        Show(Engine::Time::frameCount() - firstFrame, Engine::Time::realtimeAsDouble() - firstTime);
    }
}

void FPS::Show(std::int64_t frames, double seconds)
{
    // No real time passed (a zero period on a clock that did not move): there is no rate to tell.
    if (seconds <= 0)
        return;
    m_FramesPerSec = static_cast<int>(std::lround(static_cast<double>(frames) / seconds));
    if (Engine::Text* text = txt.TryGet())
        text->SetText(std::to_string(m_FramesPerSec) + " fps");
}
