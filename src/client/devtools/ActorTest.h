#pragma once

#include "base/Handle.h"
#include "scene/SceneObject.h"

#include <string>
#include <vector>

namespace Optimize
{

/// The object load test: makes the test interface templates at once, or the test characters over frames, in
/// front of a "Camera" object that it places (making it when missing), and keeps what it made until `Destroy`.
/// One for each running player (`tester`). Main thread only.
class ActorTest
{
public:
    static ActorTest& tester();

    /// Instantiates every test interface template now.
    void CreateSync();
    /// Loads every test character template over frames and instantiates each as it arrives.
    void CreateAsync();
    /// Ends every object made so far.
    void Destroy();

    /// What the test has made and is still alive.
    std::vector<Engine::SceneObject*> created() const;

    std::vector<std::string> uis{"DevTestPanel"};
    std::vector<std::string> actors{"DevTestHero"};

private:
    void EnsureCamera();

    std::vector<Engine::Handle<Engine::SceneObject>> mGoList;
};

} // namespace Optimize
