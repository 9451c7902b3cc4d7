/*
 * Follows the two ways a Disposable can end, by an explicit Dispose or by its destructor alone.
 * The test classes record or throw in the release hooks, and the trace is read after the block has
 * destroyed the object, so it includes what the destructor added.
 */
#include "client/core/Disposable.h"

#include "base/Services.h"
#include "support/LogWatch.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
class Resource final : public Velk::Disposable
{
public:
    explicit Resource(std::string& trace) : m_Trace(trace) {}
    // Finalize is called here and not left to a base destructor, because by then the overrides
    // below could no longer be reached.
    ~Resource() override { Finalize(); }

protected:
    void DisposeManagedObjects() override { m_Trace += "managed "; }
    void DisposeUnmanagedObjects() override { m_Trace += "unmanaged "; }

private:
    std::string& m_Trace;
};
} // namespace

TEST(Disposable, DisposingTwiceReleasesEachPartOnce)
{
    std::string trace;
    {
        Resource resource(trace);
        resource.Dispose();
        resource.Dispose();
    }
    EXPECT_EQ(trace, "managed unmanaged ");
}

TEST(Disposable, TheEndOfAnUndisposedObjectReleasesOnlyTheUnmanagedPart)
{
    std::string trace;
    {
        Resource resource(trace);
    }
    EXPECT_EQ(trace, "unmanaged ");
}

TEST(Disposable, AFailingFinaliserIsLogged)
{
    class Broken final : public Velk::Disposable
    {
    public:
        ~Broken() override { Finalize(); }

    protected:
        void DisposeManagedObjects() override {}
        // A destructor that lets an exception out ends the program, so Finalize has to catch this
        // one and log it.
        void DisposeUnmanagedObjects() override { throw Engine::IOFailure("handle already closed"); }
    };
    Engine::ServiceHost host;
    Testing::LogWatch watch;
    watch.Expect("IOException: handle already closed");
    {
        Broken broken;
    }
}
