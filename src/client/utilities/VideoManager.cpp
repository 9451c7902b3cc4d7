#include "client/utilities/VideoManager.h"

#include "base/Services.h"
#include "client/core/Scheduler.h"
#include "device/MoviePlayer.h"
#include "lua/State.h"

namespace
{
struct SharedVideoManager
{
    Engine::Ref<VideoManager> instance = VideoManager::Create();
};
} // namespace

Engine::Ref<VideoManager> VideoManager::Create()
{
    return std::make_shared<VideoManager>();
}

Engine::Ref<VideoManager> VideoManager::instance()
{
    return Engine::Service<SharedVideoManager>().instance;
}

void VideoManager::SetInstance(Engine::Ref<VideoManager> manager)
{
    Engine::Service<SharedVideoManager>().instance = std::move(manager);
}

void VideoManager::PlayVideo(const std::string& name, Engine::Lua::ScriptFunction func)
{
    videoName = name;
    overFunc = std::move(func);
    // One callback for the object's life, so that the scheduler sees a second finish of it as the same task.
    if (!m_Finish)
        m_Finish = Engine::Callback<void()>(
            [weak = weak_from_this()]
            {
                if (const Engine::Ref<VideoManager> self = weak.lock())
                    self->FinishVideo();
            });
    Engine::MoviePlayer::Play(name + ".mp4", [finish = m_Finish] { Velk::Scheduler::Timeout(finish, 0.0f); });
}

void VideoManager::FinishVideo()
{
    Engine::Lua::State* state = overFunc.Owner();
    if (!state || !state->CheckThread())
        return;
    lua_State* L = state->L();
    overFunc.Push(L);
    lua_newtable(L);
    // A protected call that logs every failure, running out of memory included.
    state->Call(1, 0);
}
