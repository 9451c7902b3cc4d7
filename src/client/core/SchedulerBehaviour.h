#pragma once

#include "client/core/Scheduler.h"
#include "scene/Component.h"

namespace Velk
{

/// Drives the scheduler: one pass a frame, from the shell's root object.
class Scheduler::SchedulerBehaviour : public Engine::Component
{
public:
    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Update() override { Scheduler::Pass(); }
};

} // namespace Velk
