/*
 * Keeps one folder path as a service of the running player, worked out from the environment when
 * the service is made and replaced by `SetPath`.
 */
#include "client/core/PersistentData.h"

#include "base/Failure.h"
#include "base/Services.h"

#include <cstdlib>

namespace Velk
{
namespace
{
std::string DefaultPath()
{
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/velk";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/velk";
    return "velk";
}

struct PersistentDataState
{
    std::string path = DefaultPath();
};
} // namespace

void PersistentData::SetPath(std::string path)
{
    if (path.empty())
        throw Engine::ArgumentFailure("PersistentData.SetPath: the path is empty");
    Engine::Service<PersistentDataState>().path = std::move(path);
}

const std::string& PersistentData::Path()
{
    // The reference is to the stored string itself, so a later `SetPath` changes what its holder
    // reads.
    return Engine::Service<PersistentDataState>().path;
}

} // namespace Velk
