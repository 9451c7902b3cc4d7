/*
 * Runs each movie as a child process and watches for its end. Play passes through Start, which
 * checks the name and the file, spawns the program and records the process with its callback in
 * the Movies service. That service polls the children on the player's onInput and runs the
 * callbacks of those that have exited. A movie that fails to start gets its callback from Play
 * instead.
 */
#include "device/MoviePlayer.h"

#include "base/Log.h"
#include "base/Services.h"
#include "device/Screen.h"
#include "scene/Application.h"
#include "scene/Player.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace Engine
{
namespace
{
struct Movie
{
    pid_t pid;
    Callback<void()> done;
};

/// The running movies, polled once a frame.
struct Movies
{
    Player& player;
    std::vector<Movie> running;
    Event<>::Handler poll;

    Movies() : player(Player::Current())
    {
        // The handler captures this object, so the destructor removes it and copying is forbidden.
        poll = Event<>::Handler([this] { Poll(); });
        player.onInput.Add(poll);
    }
    Movies(const Movies&) = delete;
    Movies& operator=(const Movies&) = delete;
    ~Movies()
    {
        player.onInput.Remove(poll);
        for (const Movie& movie : running)
        {
            // Asks the child to end, then waits for it so that no dead process is left behind. The
            // callbacks of these movies are not run.
            kill(movie.pid, SIGTERM);
            waitpid(movie.pid, nullptr, 0);
        }
    }

    void Poll()
    {
        // Taken out before the callbacks run, so that one of them may start another movie.
        std::vector<Callback<void()>> ended;
        for (auto it = running.begin(); it != running.end();)
        {
            // WNOHANG makes this return 0 at once while the child runs. Its process id means it
            // has ended; an error counts as ended too, so a child that cannot be waited for does
            // not stay in the list.
            if (waitpid(it->pid, nullptr, WNOHANG) == 0)
            {
                ++it;
                continue;
            }
            ended.push_back(std::move(it->done));
            it = running.erase(it);
        }
        for (const Callback<void()>& done : ended)
            if (done)
                done();
    }
};

bool Spawn(const std::vector<std::string>& arguments, pid_t& pid)
{
    // These pointers borrow from `arguments`, which must stay unchanged until the spawn. The list
    // has to end with a null pointer.
    std::vector<char*> argv;
    argv.reserve(arguments.size());
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // Returns the error number itself rather than setting errno, hence strerror on the result.
    const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0)
    {
        Log::Error("movie: {} cannot be started: {}", arguments[0], std::strerror(error));
        return false;
    }
    return true;
}

// `done` is moved from only once the movie is running; after any failure it is still whole for
// Play to call.
bool Start(const std::string& fileName, Callback<void()>& done)
{
    if (!MoviePlayer::IsPlainFileName(fileName))
    {
        Log::Error("movie \"{}\": not a plain file name", fileName);
        return false;
    }
    const std::filesystem::path path =
        std::filesystem::absolute(std::filesystem::path(Application::streamingAssetsPath()) / fileName);
    std::error_code error;
    // With an error code passed in, a file that cannot be examined counts as missing instead of
    // throwing.
    if (!std::filesystem::is_regular_file(path, error))
    {
        Log::Error("movie {}: no such file", path.string());
        return false;
    }
    pid_t pid = 0;
    if (!Spawn(MoviePlayer::Arguments(path.string()), pid))
        return false;
    Service<Movies>().running.push_back(Movie{pid, std::move(done)});
    return true;
}
} // namespace

bool MoviePlayer::IsPlainFileName(const std::string& fileName)
{
    // A zero character is refused because the path is later passed as a C string, which would end
    // there.
    return !fileName.empty() && fileName != "." && fileName != ".." && fileName.front() != '-' &&
           fileName.find_first_of("/\\:") == std::string::npos && fileName.find('\0') == std::string::npos;
}

std::string MoviePlayer::CropToScreen()
{
    const glm::ivec2 screen = Screen::windowSize();
    if (screen.x <= 0 || screen.y <= 0)
        return {};
    // For a 2000x1000 window the aspect is 2. A 1600x900 picture keeps its width, min(1600, 1800),
    // and gets the height min(900, 800), so 1600x800 remains. The quotes keep the commas inside
    // min() from being read as separators between filters.
    const double aspect = static_cast<double>(screen.x) / static_cast<double>(screen.y);
    // Even sizes, as the usual pixel formats of movies need them.
    return fmt::format("crop=w='trunc(min(iw,ih*{0})/2)*2':h='trunc(min(ih,iw/{0})/2)*2'", aspect);
}

std::vector<std::string> MoviePlayer::Arguments(const std::string& path)
{
    // With -autoexit the program leaves at the end of the movie; otherwise it would stay open, and
    // the poll would not see it end until the viewer closed it.
    std::vector<std::string> arguments{"ffplay",    "-autoexit", "-fs",           "-hide_banner",
                                       "-loglevel", "error",     "-window_title", "movie"};
    if (const std::string crop = CropToScreen(); !crop.empty())
        arguments.insert(arguments.end(), {"-vf", crop});
    // The path is absolute, so it can never read as an option.
    arguments.push_back(path);
    return arguments;
}

bool MoviePlayer::Play(const std::string& fileName, Callback<void()> done)
{
    if (Start(fileName, done))
        return true;
    if (done)
        done();
    return false;
}

int MoviePlayer::playing()
{
    // Looked up with Find, whose null result counts as no movies.
    const Movies* movies = ServiceHost::Current().Find<Movies>();
    return movies ? static_cast<int>(movies->running.size()) : 0;
}

} // namespace Engine
