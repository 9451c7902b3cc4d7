#include "client/devtools/LuaCsvMemoryTest.h"

#include "base/Failure.h"
#include "client/app/Global.h"
#include "client/script_host/LuaNative.h"
#include "client/script_host/VelkLua.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace Zorbel
{
namespace
{
// The kind under which the entry hands the script key to the native library.
constexpr int kScriptKeyKind = 2;
constexpr std::string_view kTableSuffix = "_csv.lua";

std::vector<std::string> TableNames()
{
    std::error_code error;
    std::filesystem::directory_iterator listing(LuaCsvMemoryTest::kTablesFolder, error);
    if (error)
        throw Engine::IOFailure(std::string("cannot list ") + LuaCsvMemoryTest::kTablesFolder + ": " + error.message());
    std::vector<std::string> names;
    for (const auto& entry : listing)
    {
        const std::string file = entry.path().filename().string();
        if (entry.is_regular_file() && file.size() > kTableSuffix.size() && file.ends_with(kTableSuffix))
            names.push_back(entry.path().stem().string());
    }
    // The folder's order is the file system's; a sorted list reads the same on every machine.
    std::sort(names.begin(), names.end());
    return names;
}

void WriteNames(const std::vector<std::string>& names)
{
    std::ofstream out(LuaCsvMemoryTest::kNamesFile, std::ios::binary | std::ios::trunc);
    if (!out)
        throw Engine::IOFailure(std::string("cannot write ") + LuaCsvMemoryTest::kNamesFile);
    for (const std::string& name : names)
        out << name << '\n';
}
} // namespace

void LuaCsvMemoryTest::Start()
{
    Velk::VelkLua::AddPackagePath("Scripts_Lua");
    Velk::LuaNative::InitKey(kScriptKeyKind, Global::ResKey());
    WriteNames(TableNames());
    Velk::VelkLua::Run("SysInfo.SysCsvMemory");
}

} // namespace Zorbel
