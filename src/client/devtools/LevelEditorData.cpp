/*
 * Binds the stored field names of the level editor's components to their members, with no checks
 * on the values. The strings belong to the level data, so a member may be renamed freely but its
 * string may not.
 */
#include "client/devtools/LevelEditorData.h"

void BlockEditor::Describe(Engine::Fields<BlockEditor>& fields)
{
    fields.Add("tileTypes", &BlockEditor::tileTypes);
    fields.Add("brushType", &BlockEditor::brushType);
    fields.Add("brushSize", &BlockEditor::brushSize);
}

void GridEditor::Describe(Engine::Fields<GridEditor>& fields)
{
    fields.Add("isMultiplex", &GridEditor::isMultiplex);
    // Nothing here ties the length of `tileTypes` to the tile counts. A fresh grid has counts of
    // 10 by 10 and an empty `tileTypes`, so code that indexes it must check its size first.
    fields.Add("tileTypes", &GridEditor::tileTypes);
    fields.Add("tileSizeX", &GridEditor::tileSizeX);
    fields.Add("tileSizeZ", &GridEditor::tileSizeZ);
    fields.Add("tileCountX", &GridEditor::tileCountX);
    fields.Add("tileCountZ", &GridEditor::tileCountZ);
    fields.Add("brushType", &GridEditor::brushType);
    fields.Add("brushSize", &GridEditor::brushSize);
}

void SpawnEditor::Describe(Engine::Fields<SpawnEditor>& fields)
{
    fields.Add("id_ki", &SpawnEditor::id_ki);
    fields.Add("entry_i", &SpawnEditor::entry_i);
    fields.Add("campType_i", &SpawnEditor::campType_i);
    fields.Add("type_i", &SpawnEditor::type_i);
    fields.Add("objName", &SpawnEditor::objName);
    fields.Add("num_i", &SpawnEditor::num_i);
    fields.Add("radius_i", &SpawnEditor::radius_i);
    fields.Add("deathRefresh_i", &SpawnEditor::deathRefresh_i);
    fields.Add("deathRefreshInterval_i", &SpawnEditor::deathRefreshInterval_i);
    fields.Add("wave_i", &SpawnEditor::wave_i);
    fields.Add("isStatic", &SpawnEditor::isStatic);
    fields.Add("blockIndex_i", &SpawnEditor::blockIndex_i);
    fields.Add("walkLine_il", &SpawnEditor::walkLine_il);
    fields.Add("height_f", &SpawnEditor::height_f);
    fields.Add("existTime_i", &SpawnEditor::existTime_i);
    fields.Add("isHeight", &SpawnEditor::isHeight);
    fields.Add("groupId_i", &SpawnEditor::groupId_i);
    fields.Add("showInMiniMap", &SpawnEditor::showInMiniMap);
    // The key must keep this exact spelling, since stored levels are matched by it.
    fields.Add("delyMilliSec", &SpawnEditor::delyMilliSec);
}
