#pragma once

#include "client/core/Singleton.h"

#include <string>
#include <vector>

namespace Optimize
{

/// The scene load test: each call walks the rest of the test scenes, loading them one after the other, and
/// writes the memory after each load to the file log. Past the last scene the next call starts again from the
/// first. One for each running player. Main thread only.
class SceneTest
{
public:
    static SceneTest* Instance() { return Velk::Singleton<SceneTest>::Instance(); }

    /// Starts the walk on the shell's component; nothing while a walk is under way or without a shell.
    void LoadNextScene();

    int currentIndex() const noexcept { return mCurIdx; }
    bool walking() const noexcept { return m_Walking; }
    const std::vector<std::string>& scenes() const noexcept { return mSceneVec; }
    /// The scenes walked; the sample's test scenes unless a test gives its own.
    void SetScenes(std::vector<std::string> scenes) { mSceneVec = std::move(scenes); }

    /// The walk's steps: the index of the scene it is at (-1 once past the last), and its end.
    void Advance(int index);
    void EndWalk();

private:
    friend class Velk::Singleton<SceneTest>;
    SceneTest();

    int mCurIdx = -1;
    bool m_Walking = false;
    std::vector<std::string> mSceneVec;
};

} // namespace Optimize
