/*
 * Checks how a movie is handed to the external ffplay program: which arguments it gets, which
 * names are refused, and when the completion callback runs. The tests put a shell script named
 * ffplay first on PATH, start it through MoviePlayer::Play and run frames until the completion
 * fires. Refused or failed starts run the completion before Play returns. PATH is shared by the
 * whole process, so the fixture saves it on construction and restores it on destruction.
 */
#include "device/MoviePlayer.h"

#include "device/Screen.h"
#include "native/TempFolder.h"
#include "scene/Application.h"
#include "support/PlayerFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace Testing
{
namespace
{
using Engine::MoviePlayer;

/// A package with a movie file, and a stand-in for the system's movie player on the search path: a script
/// that writes its arguments, one a line, to "args.txt" and ends (or, named so, waits a long time).
class MoviePlayerTest : public PlayerFixture
{
protected:
    MoviePlayerTest()
    {
        if (const char* path = std::getenv("PATH"))
            m_Path = path;
        Engine::Application::SetPaths(package.Path().string(), package / "data", package / "streaming",
                                      package / "cache");
        package.Write("streaming/intro.mp4", "not really a movie");
    }
    ~MoviePlayerTest() override { setenv("PATH", m_Path.c_str(), 1); }

    // The script's folder goes in front of the old PATH, so it is found before an installed
    // ffplay, while the rest stays reachable for commands such as touch and sleep that the script
    // itself uses.
    void InstallPlayer(const std::string& body)
    {
        const std::string script = tools.Write("ffplay", "#!/bin/sh\n" + body + "\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        setenv("PATH", (tools.Path().string() + ":" + m_Path).c_str(), 1);
    }

    /// Frames until `done` is true, with real time between them for the program to end; false after 5 s.
    bool FramesUntil(const bool& done)
    {
        // At least 500 * 10 ms = 5 s. `done` is a reference because the completion sets the
        // caller's variable during one of these frames.
        for (int i = 0; i < 500 && !done; ++i)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Frame();
        }
        return done;
    }

    std::string Recorded() const
    {
        std::ifstream file(tools / "args.txt");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    TempFolder package;
    TempFolder tools;

private:
    std::string m_Path;
};

TEST_F(MoviePlayerTest, PlaysTheFileFullScreenAndRunsTheCompletionAfterThePlayerEnds)
{
    // The shell script prints each argument on its own line, so an argument that contains spaces
    // still stays one line in the record.
    InstallPlayer(R"(for a in "$@"; do echo "$a"; done > ")" + (tools / "args.txt") + "\"");
    bool done = false;
    ASSERT_TRUE(MoviePlayer::Play("intro.mp4", [&] { done = true; }));
    EXPECT_FALSE(done) << "the game goes on while the movie plays";
    EXPECT_EQ(MoviePlayer::playing(), 1);
    ASSERT_TRUE(FramesUntil(done));
    EXPECT_EQ(MoviePlayer::playing(), 0);

    std::string expected;
    // The expected list starts with the program's name, and Arguments is given the absolute path
    // of the file, although Play got only a bare name.
    for (const std::string& argument :
         MoviePlayer::Arguments(std::filesystem::absolute(package.Path() / "streaming/intro.mp4").string()))
        expected += (expected.empty() ? "" : "\n") + argument;
    // The program's own name is not among "$@".
    EXPECT_EQ("ffplay\n" + Recorded(), expected + "\n");
    EXPECT_NE(expected.find("-autoexit"), std::string::npos);
    EXPECT_NE(expected.find("-fs"), std::string::npos);
}

TEST_F(MoviePlayerTest, ThePictureIsCutToTheScreensShapeSoThatItFillsIt)
{
    // This test runs the real filter on a generated picture, so it needs the installed tools
    // rather than the script.
    if (std::system("command -v ffmpeg > /dev/null 2>&1 && command -v ffprobe > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "ffmpeg is not installed";
    struct Case
    {
        glm::ivec2 screen;
        const char* picture;
        const char* shown;
    };
    // A wide screen keeps the full width and loses rows: 640 * 900 / 1600 = 360. A tall one keeps
    // the height and loses columns: 360 * 1080 / 2400 = 162. Equal shapes lose nothing.
    const Case cases[] = {
        {{1600, 900}, "640x480", "640,360"},
        {{1080, 2400}, "640x360", "162,360"},
        {{800, 600}, "800x600", "800,600"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.picture);
        // Must come before Arguments, which works the cut out from the screen's current size.
        Engine::Screen::SetFallbackSize(c.screen);
        const std::vector<std::string> arguments = MoviePlayer::Arguments("/movies/intro.mp4");
        const auto filter = std::find(arguments.begin(), arguments.end(), "-vf");
        ASSERT_NE(filter, arguments.end());
        // The list ends with "-vf", its value and the file, so the value read below through filter
        // + 1 exists.
        ASSERT_EQ(filter + 2, arguments.end() - 1) << "the filter comes just before the file";
        // The filter holds no double quote, dollar or backquote, so double quotes carry it through the shell.
        const std::string frame = tools / "frame.png", size = tools / "size.txt";
        const std::string cut = "ffmpeg -loglevel error -y -f lavfi -i testsrc=size=" + std::string(c.picture) +
                                " -frames:v 1 -vf \"" + *(filter + 1) + "\" " + frame;
        ASSERT_EQ(std::system(cut.c_str()), 0) << cut;
        const std::string probe =
            "ffprobe -v error -show_entries stream=width,height -of csv=p=0 " + frame + " > " + size;
        ASSERT_EQ(std::system(probe.c_str()), 0);
        std::ifstream file(size);
        std::string shown;
        std::getline(file, shown);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(MoviePlayerTest, ANameIsOnlyEverAPlainFileName)
{
    // This script leaves a file behind as soon as it runs, so the file's absence at the end shows
    // that no name got as far as a start.
    InstallPlayer("touch \"" + (tools / "args.txt") + "\"");
    // Besides empty and dot names, the list has paths that leave or enter folders, names with a
    // leading dash that a program would take for an option, and names with a colon that ffplay
    // would take for a protocol.
    const char* names[] = {"",
                           ".",
                           "..",
                           "../intro.mp4",
                           "sub/intro.mp4",
                           "/etc/passwd",
                           "-i",
                           "-version.mp4",
                           "http://example.com/a.mp4",
                           "file:intro.mp4",
                           "a\\b.mp4"};
    for (const char* name : names)
    {
        SCOPED_TRACE(name);
        log.Expect("not a plain file name");
        bool done = false;
        EXPECT_FALSE(MoviePlayer::Play(name, [&] { done = true; }));
        EXPECT_TRUE(done) << "the completion runs all the same";
    }
    Frames(3);
    EXPECT_FALSE(std::filesystem::exists(tools / "args.txt")) << "the program never started";
}

TEST_F(MoviePlayerTest, AMissingFileOrProgramIsAnErrorAndTheCompletionStillRuns)
{
    bool done = false;
    log.Expect("no such file");
    EXPECT_FALSE(MoviePlayer::Play("outro.mp4", [&] { done = true; }));
    EXPECT_TRUE(done);

    // PATH is now only the tools folder, which is empty because no script was installed, so an
    // ffplay elsewhere on the machine cannot be found either.
    setenv("PATH", tools.Path().string().c_str(), 1);
    done = false;
    log.Expect("ffplay cannot be started");
    EXPECT_FALSE(MoviePlayer::Play("intro.mp4", [&] { done = true; }));
    EXPECT_TRUE(done);
}

TEST_F(MoviePlayerTest, AMovieStillPlayingEndsWithTheGame)
{
    // With exec the sleep takes the place of the shell, so the started process is the sleep itself
    // and not its parent.
    InstallPlayer("exec sleep 60");
    const auto started = std::chrono::steady_clock::now();
    {
        // A player of its own, destroyed at the end of this block while the movie still runs. The
        // script would sleep for 60 s, so finishing in under 20 shows that the destructor does not
        // wait for it.
        Engine::Player game;
        Engine::Application::SetPaths(package.Path().string(), package / "data", package / "streaming",
                                      package / "cache");
        EXPECT_TRUE(MoviePlayer::Play("intro.mp4", nullptr));
        game.Step();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
}

} // namespace
} // namespace Testing
