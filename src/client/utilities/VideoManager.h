#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "lua/ScriptRef.h"

#include <memory>
#include <string>

/// Full-screen movies for scripts. `PlayVideo` plays `videoName` + ".mp4" from the package's streaming folder
/// with the system's movie player, and once that has ended (or could not start: an error is logged) queues one
/// scheduler task that runs `FinishVideo` in the next pass. `FinishVideo` calls `overFunc` with one new, empty
/// table, and keeps it, so that calling `FinishVideo` again calls it again.
///
/// `instance` is the one the scripts share, made at first use and kept for the player's life; scripts may make
/// others, each with its own fields. Made as shared objects (`Create`, or from a script). Main thread only.
class VideoManager : public std::enable_shared_from_this<VideoManager>
{
public:
    static Engine::Ref<VideoManager> Create();
    static Engine::Ref<VideoManager> instance();
    static void SetInstance(Engine::Ref<VideoManager> manager);

    void PlayVideo(const std::string& name, Engine::Lua::ScriptFunction func);
    void FinishVideo();

    std::string videoName;
    Engine::Lua::ScriptFunction overFunc;

private:
    Engine::Callback<void()> m_Finish;
};
