#pragma once

#include "java/JavaObject.h"
#include "java/JavaVm.h"
#include "support/PlayerFixture.h"

#include <string>

namespace Testing
{

/// Starts the process's Java machine on the development SDK and the test stand-ins (once; later calls reuse it),
/// and lets `player` take messages from Java. False with the reason when no JDK can be started.
bool StartDevelopmentJava(Engine::Player& player, std::string& error);
/// The SDK's calls since the last look, one a line.
std::string TakeJavaCalls();
/// Runs one frame of `player` once `count` messages from Java are waiting, or two seconds have passed.
void AwaitJavaMessages(Engine::Player& player, std::size_t count = 1);

/// A fresh player with the process's Java machine running the development SDK, whose activity class lives in
/// the package "com.velk.sample". Skips the test, saying why, when no JDK can be started.
class JavaFixture : public PlayerFixture
{
protected:
    void SetUp() override;

    /// The SDK's calls since the last look, one a line.
    static std::string TakeCalls();
    /// Runs frames until a message from Java has been delivered, or a second has passed.
    void AwaitMessages(std::size_t count = 1);
};

} // namespace Testing
