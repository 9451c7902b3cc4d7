/*
 * Keeps the lightmap list in one shared service, where SetLightmaps replaces it whole and Find
 * looks an entry up by index with a range check.
 */
#include "render/LightmapSettings.h"

#include "base/Services.h"
#include "render/Texture.h"
#include "scene/Fields.h"

namespace Engine
{
namespace
{
struct SceneLightmaps
{
    std::vector<LightmapData> maps;
};
} // namespace

void LightmapData::Describe(Fields<LightmapData>& fields)
{
    fields.Add("lightmapColor", &LightmapData::lightmapColor);
    fields.Add("lightmapDir", &LightmapData::lightmapDir);
}

const std::vector<LightmapData>& LightmapSettings::lightmaps()
{
    return Service<SceneLightmaps>().maps;
}

void LightmapSettings::SetLightmaps(std::vector<LightmapData> maps)
{
    Service<SceneLightmaps>().maps = std::move(maps);
}

// The pointer leads into the shared list, so it must not be kept across a SetLightmaps call.
const LightmapData* LightmapSettings::Find(int index)
{
    const auto& maps = lightmaps();
    if (index < 0 || static_cast<std::size_t>(index) >= maps.size())
        return nullptr;
    return &maps[static_cast<std::size_t>(index)];
}

} // namespace Engine
