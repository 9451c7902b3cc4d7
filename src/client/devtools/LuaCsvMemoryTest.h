#pragma once

#include "scene/Component.h"

namespace Zorbel
{

/// A one-off measurement for the development project: on start it lists the data table scripts
/// ("Assets/Scripts_Lua/Csvs/*_csv.lua", top level) into "Assets/Scripts/Debug/csv_names.txt", one name a line
/// without extension, and runs the script module "SysInfo.SysCsvMemory", which loads them and reports their
/// memory. Both paths are relative to the working folder and exist only in the development project; elsewhere
/// the listing fails with an error that names the folder. Main thread only.
class LuaCsvMemoryTest : public Engine::Component
{
public:
    void Start() override;

    static constexpr const char* kTablesFolder = "Assets/Scripts_Lua/Csvs";
    static constexpr const char* kNamesFile = "Assets/Scripts/Debug/csv_names.txt";
};

} // namespace Zorbel
