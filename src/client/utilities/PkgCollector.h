#pragma once

#include <string>

/// The game's cache folder of collected packages, "CollectPkg" in the temporary-cache folder. Main thread only.
class PkgCollector
{
public:
    /// Kept for the scripts that call it; collecting is not done on this platform.
    static void Collect(const std::string& saveName);
    /// Deletes the folder with everything in it (it is made first when missing, so there is always one to
    /// delete). A folder that cannot be deleted is an IO failure naming it.
    static void Clear();
    static std::string FolderPath();
};
