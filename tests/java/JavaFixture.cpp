#include "JavaFixture.h"

#include "java/JavaMessages.h"

#include <chrono>
#include <thread>

namespace Testing
{

void JavaFixture::SetUp()
{
    Engine::JavaVm::Options options;
    options.classPath = VELK_SDK_JAR;
    options.properties = {{"velk.activity", "com.velk.sample.ZorbelActivity"},
                          {"velk.package.name", "com.velk.sample"},
                          {"velk.package.version", "0.1.0"},
                          {"velk.meta.Tarnak.channel", "dev"},
                          {"velk.meta.Tarnak.unionId", "7"}};
    std::string error;
    if (!Engine::JavaVm::Start(options, error))
        GTEST_SKIP() << "no Java virtual machine: " << error;
    // Replies to an earlier test may still be on their way; they arrive before the new player takes messages.
    Engine::JavaObject::ForClass("com.tarnak.velk.dev.Replies").CallStatic("settle");
    Engine::JavaMessages::Install(player);
    TakeCalls();
}

std::string JavaFixture::TakeCalls()
{
    return Engine::JavaObject::ForClass("com.tarnak.velk.dev.CallLog").CallStatic<std::string>("take");
}

void JavaFixture::AwaitMessages(std::size_t count)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (Engine::JavaMessages::Pending() < count && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Frame();
}

} // namespace Testing
