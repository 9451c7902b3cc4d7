#include "JavaFixture.h"
#include "base/Utf8Text.h"
#include "java/JavaMessages.h"
#include "scene/Component.h"
#include "scene/SceneObject.h"

#include <stdexcept>
#include <thread>
#include <vector>

namespace Testing
{
namespace
{
using Engine::JavaArgs;
using Engine::JavaObject;

class JavaBridgeTest : public JavaFixture
{
};

TEST_F(JavaBridgeTest, MethodsAreFoundByNameAndAssignableArgumentTypes)
{
    // HashMap.put is (Object, Object): two texts are assignable to it, and its result is the old value.
    const JavaObject map = JavaObject::New("java.util.HashMap");
    ASSERT_TRUE(map);
    EXPECT_EQ(map.Call<std::string>("put", {"key", "first"}), "");
    EXPECT_EQ(map.Call<std::string>("put", {"key", "second"}), "first");
    EXPECT_EQ(map.Call<int>("size"), 1);
    EXPECT_EQ(map.Call<std::string>("get", {"key"}), "second");

    // Boxing and widening: an int for Object, an int for long, a short for int.
    const JavaObject list = JavaObject::New("java.util.ArrayList");
    EXPECT_TRUE(list.Call<bool>("add", {std::int32_t{41}}));
    EXPECT_EQ(list.Call<JavaObject>("get", {std::int32_t{0}}).Call<std::string>("toString"), "41");
    EXPECT_EQ(
        JavaObject::ForClass("java.lang.Long").CallStatic<std::int64_t>("sum", {std::int32_t{2}, std::int64_t{40}}),
        42);
    EXPECT_EQ(JavaObject::ForClass("java.lang.Math").CallStatic<double>("sqrt", {std::int32_t{9}}), 3.0);
    EXPECT_EQ(JavaObject::ForClass("java.lang.Integer").CallStatic<std::string>("toString", {std::int16_t{-7}}), "-7");
}

TEST_F(JavaBridgeTest, WrongNamesTypesAndJavaExceptionsAreFailures)
{
    const JavaObject map = JavaObject::New("java.util.HashMap");
    struct Case
    {
        const char* what;
        std::function<void()> call;
        std::string typeName;
        std::string fragment;
    };
    const Case cases[] = {
        {"no such method",
         [&] {
             map.Call("putt", {"a", "b"});
         },
         "ArgumentException", "no public instance method putt"},
        {"a text for an int", [&] { JavaObject::ForClass("java.lang.Math").CallStatic<int>("abs", {"x"}); },
         "ArgumentException", "abs"},
        {"static called as instance",
         [&] {
             map.CallStatic("put", {"a", "b"});
         },
         "ArgumentException", "static"},
        {"a Java exception", [&] { JavaObject::ForClass("java.lang.Integer").CallStatic<int>("parseInt", {"twelve"}); },
         "java.lang.NumberFormatException", "twelve"},
        {"a result of another type", [&] { (void)map.Call<bool>("toString"); }, "InvalidCastException", "toString"},
        {"no such field", [&] { (void)map.Get<int>("size"); }, "ArgumentException", "no public field size"},
    };
    for (const Case& c : cases)
    {
        try
        {
            c.call();
            ADD_FAILURE() << c.what << ": no failure";
        }
        catch (const Engine::Failure& failure)
        {
            EXPECT_NE(failure.FullText().find(c.typeName), std::string::npos) << c.what << ": " << failure.FullText();
            EXPECT_NE(failure.FullText().find(c.fragment), std::string::npos) << c.what << ": " << failure.FullText();
        }
    }
    // The bridge is still usable after each of them.
    EXPECT_EQ(map.Call<int>("size"), 0);
}

TEST_F(JavaBridgeTest, TextsCrossWholeBeyondTheBasicPlane)
{
    const std::string texts[] = {"",
                                 "plain",
                                 "caf\xc3\xa9",
                                 "\xe4\xb8\xad\xe6\x96\x87",
                                 "emoji \xf0\x9f\x98\x80 end",
                                 std::string("zero\0byte", 9)};
    for (const std::string& text : texts)
    {
        const JavaObject builder = JavaObject::New("java.lang.StringBuilder", {text});
        EXPECT_EQ(builder.Call<std::string>("toString"), text);
        // Java counts UTF-16 units: the emoji is two of them.
        EXPECT_EQ(builder.Call<int>("length"), static_cast<int>(Engine::Utf8Text::ToUtf16(text).size()));
    }
    EXPECT_EQ(JavaObject::New("java.lang.StringBuilder", {"\xf0\x9f\x98\x80"}).Call<int>("codePointAt", {0}), 0x1F600);
}

TEST_F(JavaBridgeTest, FieldsReadAndWrite)
{
    const auto activity = JavaObject::ForClass("org.velk.engine.GamePlayer").GetStatic<JavaObject>("currentActivity");
    ASSERT_TRUE(activity);
    EXPECT_EQ(activity.ClassName(), "com.velk.sample.ZorbelActivity");
    const auto info = JavaObject::ForClass("org.velk.devices.MemoryInfo").CallStatic<JavaObject>("getMemoryInfo");
    info.Set("totalMem", std::int64_t{1} << 40);
    info.Set("lowMemory", true);
    EXPECT_EQ(info.Get<std::int64_t>("totalMem"), std::int64_t{1} << 40);
    EXPECT_TRUE(info.Get<bool>("lowMemory"));
    EXPECT_THROW(info.Set("lowMemory", "yes"), Engine::ArgumentFailure);
}

TEST_F(JavaBridgeTest, ManyCallsKeepNoLocalReferences)
{
    // Every call runs in its own local frame; a leak would overflow the JVM's local table and abort under
    // -Xcheck:jni, and shows here as a growing number of live references at least.
    const JavaObject map = JavaObject::New("java.util.HashMap");
    for (int i = 0; i < 20000; ++i)
        map.Call("put", {std::to_string(i % 10), "value"});
    EXPECT_EQ(map.Call<int>("size"), 10);
}

TEST_F(JavaBridgeTest, MissingHandlesMakeNoCall)
{
    const JavaObject missing = JavaObject::ForClass("com.example.NoSuchClass");
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.CallStatic<bool>("Anything", {"x"}));
    EXPECT_EQ(missing.CallStatic<int>("Anything"), 0);
    EXPECT_EQ(missing.Call<std::string>("Anything"), "");
    EXPECT_FALSE(missing.Get<JavaObject>("field"));
}

struct Recorder : Engine::Component, Engine::JavaMessageReceiver
{
    std::vector<std::string> received;
    void OnJavaMessage(const std::string& method, const std::string& text) override
    {
        received.push_back(method + ":" + text);
        if (method == "Fail" && text == "engine")
            throw Engine::InvalidOperationFailure("engine failure");
        if (method == "Fail")
            throw std::runtime_error("library failure");
    }
};

/// A receiver that fails, with a failure of ours or of any library, costs only its own message: the failure is
/// logged and the messages behind it still arrive in the same frame.
TEST_F(JavaBridgeTest, AFailingReceiverLosesNoMessageBehindIt)
{
    auto& recorder = Engine::SceneObject::Create("VelkSDK").AddComponent<Recorder>();
    Engine::JavaMessages::Post("VelkSDK", "Fail", "engine");
    Engine::JavaMessages::Post("VelkSDK", "Fail", "library");
    Engine::JavaMessages::Post("VelkSDK", "After", "x");
    log.Expect("InvalidOperationException: engine failure");
    log.Expect("library failure");
    Frame();
    EXPECT_EQ(recorder.received, (std::vector<std::string>{"Fail:engine", "Fail:library", "After:x"}));
}

TEST_F(JavaBridgeTest, MessagesFromJavaThreadsArriveOnTheMainThreadInOrder)
{
    auto& recorder = Engine::SceneObject::Create("VelkSDK").AddComponent<Recorder>();
    JavaObject::ForClass("com.tarnak.velk.dev.Replies").CallStatic("send", {"Ping", JavaObject()});
    // A native thread of our own posts too; it is attached to Java at its first call.
    std::thread worker(
        []
        {
            JavaObject::ForClass("org.velk.engine.GamePlayer")
                .CallStatic("sendMessage", {"VelkSDK", "Other", "\xf0\x9f\x98\x80"});
        });
    worker.join();
    AwaitMessages(2);
    ASSERT_EQ(recorder.received.size(), 2u);
    EXPECT_EQ(recorder.received[0], "Other:\xf0\x9f\x98\x80");
    EXPECT_EQ(recorder.received[1], "OnMessageReceived:{\"op\":\"Ping\"}");
    // A message for a name that nobody carries is dropped.
    Engine::JavaMessages::Post("Nobody", "OnMessageReceived", "{}");
    Frame();
    EXPECT_EQ(Engine::JavaMessages::Pending(), 0u);
}

TEST_F(JavaBridgeTest, NativeThreadsAreDetachedFromJavaWhenTheyEnd)
{
    // Each worker keeps its own Java thread object; once the worker has ended, that thread must be over too, or
    // the machine would hold a live Java thread for every native thread that ever called it.
    std::vector<JavaObject> javaThreads(3);
    std::vector<std::thread> workers;
    workers.reserve(javaThreads.size());
    for (JavaObject& javaThread : javaThreads)
        workers.emplace_back(
            [&javaThread]
            {
                javaThread = JavaObject::ForClass("java.lang.Thread").CallStatic<JavaObject>("currentThread");
                // A second call on the same thread goes through the attachment made by the first.
                EXPECT_EQ(javaThread.Call<bool>("isAlive"), true);
            });
    for (std::thread& worker : workers)
        worker.join();
    for (const JavaObject& javaThread : javaThreads)
    {
        ASSERT_TRUE(javaThread);
        javaThread.Call("join", {std::int64_t{2000}});
        EXPECT_FALSE(javaThread.Call<bool>("isAlive"));
    }
    // The test's own thread, which started the machine, stays attached and keeps working.
    EXPECT_TRUE(JavaObject::ForClass("java.lang.Thread").CallStatic<JavaObject>("currentThread").Call<bool>("isAlive"));
}

} // namespace
} // namespace Testing
