#pragma once

#include "base/Callback.h"

#include <string>
#include <vector>

namespace Engine
{

/// Plays a full-screen movie with the system's `ffplay`, found on the search path and started without a shell,
/// the way a phone hands a movie to its own player: full screen, the picture filling the screen with its aspect
/// kept (what lies beyond the screen's shape is cut off), closed by the viewer or at the end. The game goes on
/// meanwhile; `done` runs on the main thread, in the input phase of the first frame after the player has exited. When
/// the file or the program is missing, or the name is not a plain file name, an error says so and `done` runs all the
/// same, at once. Movies still playing when the player (the game's) ends are closed. Main thread only.
class MoviePlayer
{
public:
    /// `fileName` is a file name ("intro.mp4") in the package's streaming folder; a path, an option ("-x"), an
    /// address ("http://...") or an empty name is refused. Returns whether the movie started.
    static bool Play(const std::string& fileName, Callback<void()> done);

    /// True for a name that `Play` accepts: no folder separator, not "." or "..", no leading '-', no ':'.
    static bool IsPlainFileName(const std::string& fileName);
    /// The program's arguments for a movie file, program name first.
    static std::vector<std::string> Arguments(const std::string& path);
    /// The video filter that cuts a picture to the shape of the screen (the window), centred; empty without a
    /// screen size.
    static std::string CropToScreen();

    /// Movies started and not yet seen to end.
    static int playing();
};

} // namespace Engine
