#pragma once

#include "scene/Component.h"
#include "scene/Fields.h"

#include <cstdint>
#include <string>
#include <vector>

// The level editor's data: components that only carry the fields a level's stored files give them, so that
// levels made with the editor load. None has behaviour. Main thread only.

/// A painted grid of block kinds, a byte a tile, with the brush last used.
class BlockEditor : public Engine::Component
{
public:
    std::vector<std::uint8_t> tileTypes;
    int brushType = 0;
    int brushSize = 1;

    /// Stored fields: "tileTypes", "brushType", "brushSize".
    static void Describe(Engine::Fields<BlockEditor>& fields);
};

class DynamicBlockEditor : public BlockEditor
{
};

class SecurityBlockEditor : public BlockEditor
{
};

/// The tile grid a level is laid out on.
class GridEditor : public Engine::Component
{
public:
    bool isMultiplex = false;
    std::vector<std::uint8_t> tileTypes;
    float tileSizeX = 0.5f;
    float tileSizeZ = 0.5f;
    int tileCountX = 10;
    int tileCountZ = 10;
    int brushType = 1;
    int brushSize = 1;

    static void Describe(Engine::Fields<GridEditor>& fields);
};

/// One row of a level's spawn table; the suffixes name each column's kind in the table.
class SpawnEditor : public Engine::Component
{
public:
    int id_ki = 0;
    int entry_i = 0;
    int campType_i = 0;
    int type_i = 0;
    std::string objName;
    int num_i = 0;
    int radius_i = 0;
    int deathRefresh_i = 0;
    int deathRefreshInterval_i = 0;
    int wave_i = 0;
    bool isStatic = false;
    int blockIndex_i = 0;
    std::vector<int> walkLine_il;
    float height_f = 0;
    int existTime_i = 0;
    bool isHeight = false;
    int groupId_i = 0;
    bool showInMiniMap = false;
    int delyMilliSec = 0;

    static void Describe(Engine::Fields<SpawnEditor>& fields);
};

/// Markers of the editor's event and map layers; they carry nothing.
class DollEvent : public Engine::Component
{
};
class DollEventCsv : public Engine::Component
{
};
class DollGrid : public Engine::Component
{
};
class DollMap : public Engine::Component
{
};
class DollMapCsv : public Engine::Component
{
};
