/*
 * Opens libjvm at run time, creates the machine and gives each calling thread its JNI environment.
 * The shared state sits in one Machine behind a mutex: Start fills it, Running and Env read it.
 * Launch runs with that mutex held, so a thread that asks for Env during the start waits for the
 * outcome.
 */
#include "java/JavaVm.h"

#include "base/Failure.h"
#include "java/JavaMessages.h"
#include "java/JniScope.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fmt/format.h>
#include <mutex>
#include <vector>

namespace Engine
{
namespace
{
using CreateJavaVm = jint (*)(JavaVM**, void**, void*);

struct Machine
{
    // Not recursive: code reached from Launch must not call Start, Running or Env on the same
    // thread, or it would deadlock.
    std::mutex mutex;
    bool tried = false;
    // Null means not running, both before the start and after a failed one.
    JavaVM* vm = nullptr;
};

Machine& TheMachine()
{
    static Machine machine;
    return machine;
}

/// A native thread that the bridge attached, detached again when the thread ends: otherwise the machine keeps a
/// live Java thread for every worker that ever called into it.
struct AttachedThread
{
    JavaVM* vm = nullptr;

    ~AttachedThread()
    {
        if (vm)
            vm->DetachCurrentThread();
    }
};

/// The engine's player class receives replies for scene objects through this native method.
void JNICALL SendMessage(JNIEnv* env, jclass, jstring object, jstring method, jstring text)
{
    // The texts are copied out here because the three references are valid only until this method
    // returns. A null string arrives as an empty text.
    JavaMessages::Post(Jni::ToString(*env, object), Jni::ToString(*env, method), Jni::ToString(*env, text));
}

void RegisterNatives(JNIEnv& env)
{
    jclass player = env.FindClass(JavaMessages::kPlayerClass);
    if (!player)
    {
        // A class path without the engine's classes still runs; nothing can then send messages.
        env.ExceptionClear();
        return;
    }
    // The signature must match SendMessage's parameters after the environment and class: three
    // strings, no result.
    JNINativeMethod method{const_cast<char*>("sendMessage"),
                           const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                           reinterpret_cast<void*>(&SendMessage)};
    env.RegisterNatives(player, &method, 1);
    // A player class without this method raises an error in RegisterNatives; clearing it lets the
    // start succeed all the same.
    env.ExceptionClear();
    env.DeleteLocalRef(player);
}

bool Launch(Machine& machine, const JavaVm::Options& options, std::string& error)
{
    const std::string path = JavaVm::LibraryPath();
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!library)
    {
        error = "cannot open " + path + ": " + dlerror();
        return false;
    }
    auto create = reinterpret_cast<CreateJavaVm>(dlsym(library, "JNI_CreateJavaVM"));
    if (!create)
    {
        error = path + " has no JNI_CreateJavaVM";
        return false;
    }
    std::vector<std::string> texts{"-Djava.class.path=" + options.classPath, "-Xrs", "-Djava.awt.headless=true"};
    for (const auto& [key, value] : options.properties)
        texts.push_back(fmt::format("-D{}={}", key, value));
    // The options point into the strings of `texts`, so that vector must be complete before this
    // loop and outlive the create call; growing it later could move the characters.
    std::vector<JavaVMOption> list;
    list.reserve(texts.size());
    for (std::string& text : texts)
        list.push_back({text.data(), nullptr});
    JavaVMInitArgs arguments{};
    arguments.version = JNI_VERSION_10;
    arguments.nOptions = static_cast<jint>(list.size());
    arguments.options = list.data();
    // An option that the machine does not know makes the start fail instead of being dropped.
    arguments.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    if (create(&machine.vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK)
    {
        machine.vm = nullptr;
        error = "the Java virtual machine did not start";
        return false;
    }
    RegisterNatives(*env);
    return true;
}
} // namespace

bool JavaVm::Start(const Options& options, std::string& error)
{
    Machine& machine = TheMachine();
    std::lock_guard lock(machine.mutex);
    if (machine.tried)
    {
        if (!machine.vm)
            error = "the Java virtual machine failed to start earlier";
        return machine.vm != nullptr;
    }
    // Set before the launch, so that a failure is remembered too and never retried.
    machine.tried = true;
    return Launch(machine, options, error);
}

bool JavaVm::Running() noexcept
{
    Machine& machine = TheMachine();
    std::lock_guard lock(machine.mutex);
    return machine.vm != nullptr;
}

std::string JavaVm::LibraryPath()
{
    // An unset or empty JAVA_HOME, or one without this file, falls through to the path set at
    // build time.
    if (const char* home = std::getenv("JAVA_HOME"); home && *home)
    {
        std::string path = std::string(home) + "/lib/server/libjvm.so";
        if (std::filesystem::exists(path))
            return path;
    }
    return VELK_LIBJVM;
}

void* JavaVm::Env()
{
    JavaVM* vm = nullptr;
    {
        Machine& machine = TheMachine();
        std::lock_guard lock(machine.mutex);
        // Only the pointer is read under the lock; the JNI calls below run without it, so
        // attaching one thread does not hold up others.
        vm = machine.vm;
    }
    if (!vm)
        return nullptr;
    JNIEnv* env = nullptr;
    // A thread that is already attached leaves here without creating `attached`, so its attachment
    // is not undone by this code.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_10) != JNI_EDETACHED)
        return env;
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
        return nullptr;
    // Created only after a successful attach. Its destructor runs on this same thread, as
    // DetachCurrentThread requires.
    thread_local AttachedThread attached;
    attached.vm = vm;
    return env;
}

} // namespace Engine
