/*
 * Names the package cache folder and removes it on request; after Clear the folder itself is gone,
 * so whoever writes there next must create it.
 */
#include "client/utilities/PkgCollector.h"

#include "base/Failure.h"
#include "scene/Application.h"

#include <filesystem>

void PkgCollector::Collect(const std::string& /*saveName*/)
{
}

std::string PkgCollector::FolderPath()
{
    return Engine::Application::temporaryCachePath() + "/CollectPkg";
}

void PkgCollector::Clear()
{
    const std::string folder = FolderPath();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Skipped when creation failed, so the message below tells of the first error.
    if (!error)
        std::filesystem::remove_all(folder, error);
    if (error)
        throw Engine::IOFailure(folder + ": " + error.message());
}
