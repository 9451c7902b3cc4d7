#pragma once

#include <map>
#include <string>

namespace Engine
{

/// The one Java virtual machine of the process. A package with Java classes starts it once; without it every
/// Java handle is missing and calls through them are skipped. libjvm is opened only by `Start`, so a package
/// without Java classes never loads it. The machine cannot be stopped and started again: it lives until the
/// process ends, across players.
class JavaVm
{
public:
    struct Options
    {
        /// The class path: jar files or folders, separated by ':'.
        std::string classPath;
        /// System properties that the Java side reads (`System.getProperty`).
        std::map<std::string, std::string> properties;
    };

    /// Starts the machine on this thread, which becomes the main thread of Java calls. Returns false with a
    /// reason in `error` when libjvm cannot be found or the machine does not start; a second call returns
    /// whether the first one succeeded and ignores its options.
    static bool Start(const Options& options, std::string& error);
    static bool Running() noexcept;

    /// Where libjvm is looked for: $JAVA_HOME first, then the JDK that the build found.
    static std::string LibraryPath();

    /// The JNI environment of the calling thread, attaching the thread when it is new; null when not running.
    /// A thread attached here is detached when it ends, so it must not end with Java frames of its own in use.
    /// Typed as void* so that JNI's headers stay out of ours.
    static void* Env();
};

} // namespace Engine
