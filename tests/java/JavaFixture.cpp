/*
 * Brings up the Java side for tests and lets them watch both directions: calls made into Java are
 * read back as text, and messages from Java are pumped into a player. Start-up must have succeeded
 * before the other helpers are used. The free functions do the work, and JavaFixture hands them
 * its own player.
 */
#include "JavaFixture.h"

#include "java/JavaMessages.h"

#include <chrono>
#include <thread>

namespace Testing
{

bool StartDevelopmentJava(Engine::Player& player, std::string& error)
{
    Engine::JavaVm::Options options;
    options.classPath = VELK_JAVA_CLASS_PATH;
    options.properties = {{"velk.activity", "com.velk.sample.ZorbelActivity"},
                          {"velk.package.name", "com.velk.sample"},
                          {"velk.package.version", "0.1.0"},
                          {"velk.meta.Tarnak.channel", "dev"},
                          {"velk.meta.Tarnak.location", "world"},
                          {"velk.meta.Tarnak.unionId", "7"}};
    if (!Engine::JavaVm::Start(options, error))
        return false;
    // Replies to an earlier test may still be on their way; they arrive before the new player takes messages.
    Engine::JavaObject::ForClass("com.tarnak.velk.dev.Replies").CallStatic("settle");
    Engine::JavaMessages::Install(player);
    TakeJavaCalls();
    return true;
}

std::string TakeJavaCalls()
{
    return Engine::JavaObject::ForClass("com.tarnak.velk.dev.CallLog").CallStatic<std::string>("take");
}

void AwaitJavaMessages(Engine::Player& player, std::size_t count)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (Engine::JavaMessages::Pending() < count && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Runs after a timeout too, so a missing message shows as a failed expectation in the test and
    // not as a hang.
    player.Step();
}

void JavaFixture::SetUp()
{
    std::string error;
    // The skip leaves this SetUp alone; a derived SetUp has to check IsSkipped() before going on.
    if (!StartDevelopmentJava(player, error))
        GTEST_SKIP() << "no Java virtual machine: " << error;
}

std::string JavaFixture::TakeCalls()
{
    return TakeJavaCalls();
}

void JavaFixture::AwaitMessages(std::size_t count)
{
    AwaitJavaMessages(player, count);
}

} // namespace Testing
