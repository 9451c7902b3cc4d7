/*
 * Binds each member of a weather preset to the name of its stored field.
 */
#include "client/effects/WeatherInfo.h"

#include "render/Material.h"
#include "render/Texture.h"
#include "scene/Fields.h"

namespace Zorbel
{

void WeatherInfo::Describe(Engine::Fields<WeatherInfo>& fields)
{
    fields.Add("sky", &WeatherInfo::sky);
    fields.Add("lightmapDir", &WeatherInfo::lightmapDir);
    fields.Add("lightmapLight", &WeatherInfo::lightmapLight);
    fields.Add("mixColor", &WeatherInfo::mixColor);
    // The names repeat the members' spelling, "Indexs" included; changing a string here would stop
    // it matching data stored under the old name.
    fields.Add("lightmapIndexs", &WeatherInfo::lightmapIndexs);
    fields.Add("lightmapOffsetScales", &WeatherInfo::lightmapOffsetScales);
    fields.Add("color", &WeatherInfo::color);
    fields.Add("intensity", &WeatherInfo::intensity);
    fields.Add("bounceIntensity", &WeatherInfo::bounceIntensity);
}

} // namespace Zorbel
