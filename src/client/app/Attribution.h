#pragma once

#include <string>

namespace Zorbel
{

/// The attribution-analytics SDK, reached through its Java class (a build setting, like its developer key):
/// initialised with the key and the application identifier, then started. Without Java or without the class
/// nothing is called. Main thread only.
class Attribution
{
public:
    /// Calls the class's static `init(key, appId)` and then `start()`; returns whether the class was there.
    static bool Start(const std::string& appId);
};

} // namespace Zorbel
