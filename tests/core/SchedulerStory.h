#pragma once

#include "ManualClock.h"
#include "base/Services.h"
#include "client/core/Scheduler.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Testing
{

/// A fresh player whose scheduler runs on a manual clock, with a trace that callbacks write their names into.
class SchedulerStory : public testing::Test
{
protected:
    using Scheduler = Velk::Scheduler;
    using Action = Velk::Scheduler::Action;

    SchedulerStory() { Scheduler::SetClock(clock); }

    /// One frame: both clocks move on, then the pass runs.
    void Frame(float seconds = 0.25f)
    {
        clock->Advance(seconds);
        Scheduler::Pass();
    }

    /// A callback that notes `name` each time it runs.
    Action Note(std::string name)
    {
        return [this, name]
        {
            trace.push_back(name);
        };
    }

    /// The trace so far, emptied.
    std::vector<std::string> Took() { return std::exchange(trace, {}); }

    Engine::ServiceHost host;
    LogWatch watch;
    Engine::Ref<ManualFrameClock> clock = Engine::MakeRef<ManualFrameClock>();
    std::vector<std::string> trace;
};

using Trace = std::vector<std::string>;

} // namespace Testing
