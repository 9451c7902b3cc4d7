/*
 * Turns a package folder into a filled Package or an error text. ReadPackage settles the absolute
 * folder path, lets ReadDescription lay the fields of package.json over the defaults, and last
 * requires the main Lua module. Inside, failures to read the description travel as exceptions,
 * which ReadPackage catches and hands back through `error`.
 */
#include "Package.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Player
{
namespace
{
namespace fs = std::filesystem;

constexpr const char* kMainModule = "resources/Scripts_Lua/GameMain.lua.bytes";

// Refuses other JSON types instead of converting them: "version": 1.0 throws, "version": "1.0"
// passes.
std::string Text(const nlohmann::json& value, const char* field, const std::string& file)
{
    if (!value.is_string())
        throw std::runtime_error(file + ": \"" + field + "\" must be a text");
    return value.get<std::string>();
}

void ReadDescription(const fs::path& file, Package& package)
{
    std::ifstream stream(file, std::ios::binary);
    std::stringstream bytes;
    // An empty or unopenable file leaves an empty string here, which the parser rejects, so both
    // end as a parse error that names the file.
    bytes << stream.rdbuf();
    nlohmann::json json;
    try
    {
        json = nlohmann::json::parse(bytes.str());
    }
    catch (const nlohmann::json::parse_error& error)
    {
        // The library's message carries the line and column.
        throw std::runtime_error(file.string() + ": " + error.what());
    }
    const std::string name = file.string();
    if (!json.is_object())
        throw std::runtime_error(name + ": must hold one JSON object");
    // A missing field keeps the default in Package; one that is present but null is no text and
    // throws.
    if (json.contains("name"))
        package.name = Text(json["name"], "name", name);
    if (json.contains("version"))
        package.version = Text(json["version"], "version", name);
    if (json.contains("activity"))
        package.activity = Text(json["activity"], "activity", name);
    if (json.contains("firstScene"))
        package.firstScene = Text(json["firstScene"], "firstScene", name);
    if (json.contains("metaData"))
    {
        if (!json["metaData"].is_object())
            throw std::runtime_error(name + ": \"metaData\" must be an object of texts");
        for (const auto& [key, value] : json["metaData"].items())
            package.metaData[key] = Text(value, "metaData", name);
    }
}
} // namespace

std::optional<Package> ReadPackage(const std::string& folder, std::string& error)
{
    // The overloads taking an error code do not throw, so a path that cannot be examined counts as
    // missing.
    std::error_code ignored;
    if (!fs::is_directory(folder, ignored))
    {
        error = folder + ": no such package folder";
        return std::nullopt;
    }
    Package package;
    package.folder = fs::absolute(folder, ignored).lexically_normal().string();
    // Normalizing keeps a final slash, as in "/games/demo/". The folder accessors add their own,
    // so it is cut here.
    if (!package.folder.empty() && package.folder.back() == '/')
        package.folder.pop_back();
    const fs::path description = fs::path(package.folder) / "package.json";
    try
    {
        if (fs::exists(description, ignored))
            ReadDescription(description, package);
    }
    catch (const std::exception& failure)
    {
        error = failure.what();
        return std::nullopt;
    }
    const fs::path main = fs::path(package.folder) / kMainModule;
    if (!fs::is_regular_file(main, ignored))
    {
        error = main.string() + ": the package has no main module";
        return std::nullopt;
    }
    return package;
}

} // namespace Player
