#pragma once

#include <string>

namespace Velk
{

/// The persistent data folder of the running player, where its logs and saved files go. The shell sets it from
/// its command line; until then it is "velk" under the user's data folder ($XDG_DATA_HOME, else
/// ~/.local/share, else the working folder). Nothing is created here. Main thread only.
class PersistentData
{
public:
    static void SetPath(std::string path);
    static const std::string& Path();
};

} // namespace Velk
