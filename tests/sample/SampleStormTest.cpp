#include "SampleFixture.h"
#include "client/script_host/VelkLua.h"

#include <array>
#include <cstdio>
#include <glm/common.hpp>
#include <malloc.h>
#include <random>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer keeps its own heap, which the C library's figures do not see; its runtime tells it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Testing
{
namespace
{

// A sanitizer makes each frame many times slower, so the storm is shorter there; the comparison is the same.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kFrames = 4000;
constexpr int kFirstLook = 1000;
#else
constexpr int kFrames = 20000;
constexpr int kFirstLook = 2000;
#endif
constexpr unsigned kSeed = 20261229;
// What the heaps may grow by between the two looks: a little for buffers that reach their working size late
// (the Java machine's native side allocates from the same heap), nothing that grows with the frames.
constexpr double kProcessMargin = 2.0 * 1024 * 1024;
constexpr double kScriptMargin = 128.0 * 1024;

/// The bytes the process has taken from its heap and not given back.
double ProcessHeap()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<double>(mallinfo2().uordblks);
#endif
}

/// The script state's bytes after two full collections (the second frees what finalisers of the first let go).
double ScriptHeap()
{
    lua_State* L = Velk::VelkLua::G()->L();
    lua_gc(L, LUA_GCCOLLECT, 0);
    lua_gc(L, LUA_GCCOLLECT, 0);
    return lua_gc(L, LUA_GCCOUNT, 0) * 1024.0 + lua_gc(L, LUA_GCCOUNTB, 0);
}

class SampleStormTest : public SampleFixture
{
protected:
    std::mt19937 random{kSeed};

    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }
    glm::vec2 Anywhere() { return {static_cast<float>(Roll(1280)), static_cast<float>(Roll(720))}; }

    /// One burst of input of a random kind; returns the frames it took.
    int Burst()
    {
        static constexpr std::array kKeys{
            Engine::KeyCode::Escape,    Engine::KeyCode::Space,      Engine::KeyCode::Return,
            Engine::KeyCode::LeftArrow, Engine::KeyCode::RightArrow, Engine::KeyCode::UpArrow,
            Engine::KeyCode::DownArrow, Engine::KeyCode::A,          Engine::KeyCode::Backspace};
        switch (Roll(10))
        {
        case 0:
        case 1:
        case 2:
        case 3:
            Tap(Anywhere());
            return 3;
        case 4:
        case 5:
        {
            const glm::vec2 from = Anywhere();
            const glm::vec2 to =
                glm::clamp(from + glm::vec2(Roll(600) - 300, Roll(400) - 200), glm::vec2(0), glm::vec2(1279, 719));
            return Drag(from, to);
        }
        case 6:
            input.MoveTo(Anywhere());
            input.Scroll({0, static_cast<float>(Roll(7) - 3)});
            Frame();
            return 1;
        case 7:
        {
            // The back key as often as all the others together; the soft restart (F5) is one of the others.
            const int other = 1 + Roll(static_cast<int>(kKeys.size()) - 1);
            Press(Roll(2) == 0 ? kKeys[0] : kKeys[static_cast<std::size_t>(other)]);
            return 2;
        }
        default:
        {
            const int idle = 1 + Roll(20);
            Frames(idle);
            return idle;
        }
        }
    }

    /// Back to the main screen alone, as a player gets there: the back key until nothing else is open.
    void Settle()
    {
        for (int i = 0; i < 12 && !Elsewhere().empty(); ++i)
        {
            Press(Engine::KeyCode::Escape);
            Frames(40);
        }
        ASSERT_EQ(Elsewhere(), "") << "the back key does not lead back to the main screen";
        Frames(120);
    }

    /// The screen open over the main one, "main screen missing" without it, or nothing when the main one is alone.
    static std::string Elsewhere()
    {
        for (const char* screen : {"Shop", "Heroes", "World", "Bag", "StageSelect", "News", "Widgets"})
            if (Lookup(screen))
                return screen;
        return Lookup("Main/Menu/Buttons/Shop") ? "" : "main screen missing";
    }

    /// Every screen once, so that what the first visit builds and keeps (the bag's items, the world's scene)
    /// is there before the first look.
    void VisitEveryScreen()
    {
        for (const char* button : {"Shop", "Heroes", "World", "Bag", "Stages", "News"})
        {
            Tap(Centre(std::string("Main/Menu/Buttons/") + button));
            Frames(60);
            Settle();
        }
    }
};

TEST_F(SampleStormTest, RandomInputForManyFramesKeepsMemoryFlat)
{
    ReachMainScreen();
    VisitEveryScreen();
    int frames = 0;
    double processAtFirstLook = 0, scriptAtFirstLook = 0;
    int nextClear = 500;
    while (frames < kFrames)
    {
        frames += Burst();
        // The watch keeps every message; dropping them keeps its own record out of the figures. Errors stay.
        if (frames >= nextClear)
        {
            log.Clear();
            nextClear += 500;
        }
        if (processAtFirstLook == 0 && frames >= kFirstLook)
        {
            Settle();
            scriptAtFirstLook = ScriptHeap();
            processAtFirstLook = ProcessHeap();
        }
    }
    Settle();
    const double script = ScriptHeap();
    const double process = ProcessHeap();
    std::printf("seed %u, %d frames: process heap %.0f -> %.0f bytes, script heap %.0f -> %.0f bytes\n", kSeed, frames,
                processAtFirstLook, process, scriptAtFirstLook, script);
    EXPECT_LE(process - processAtFirstLook, kProcessMargin);
    EXPECT_LE(script - scriptAtFirstLook, kScriptMargin);
}

} // namespace
} // namespace Testing
