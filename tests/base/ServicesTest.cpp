/*
 * Tests the host that owns shared services, and the log that reports through a hook. A service is
 * made at its first use and lives until its host ends, when services go in reverse order of their
 * making.
 */
#include "base/Services.h"

#include "support/LogWatch.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
std::string g_Trace;
struct First
{
    ~First() { g_Trace += "first "; }
};
struct Second
{
    // Asking for First here completes it before Second, so it is torn down after Second and is
    // still there for its destructor.
    Second() { Engine::Service<First>(); }
    ~Second() { g_Trace += "second "; }
};
} // namespace

TEST(ServiceHost, MakesStateAtFirstUseAndTearsItDownInReverse)
{
    g_Trace.clear();
    {
        Engine::ServiceHost host;
        Engine::Service<First>();
        Engine::Service<Second>();
        EXPECT_EQ(&host.Get<First>(), &Engine::Service<First>());
        {
            Engine::ServiceHost inner; // a fresh host has fresh state
            // Find only looks, while Get and Service create what is missing.
            EXPECT_EQ(inner.Find<First>(), nullptr);
        }
        EXPECT_NE(host.Find<First>(), nullptr);
    }
    EXPECT_EQ(g_Trace, "second first ");
    EXPECT_FALSE(Engine::ServiceHost::Exists());
}

TEST(Log, HookSeesEveryMessageWithItsKind)
{
    Engine::ServiceHost host;
    Testing::LogWatch watch;
    // The expectation is set before the error is logged, and part of the message is enough to
    // match it.
    watch.Expect("bad thing");
    Engine::Log::Info("hello {}", 1);
    Engine::Log::Warning("careful");
    Engine::Log::Error("a bad thing happened");
    EXPECT_EQ(watch.Messages(),
              (std::vector<std::string>{"Log: hello 1", "Warning: careful", "Error: a bad thing happened"}));
}
