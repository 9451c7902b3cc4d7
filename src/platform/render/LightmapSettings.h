#pragma once

#include "base/Ref.h"

#include <vector>

namespace Engine
{

template <class T>
class Fields;
class Texture;

/// One baked lightmap: the light that reached each texel, and optionally the direction it mostly came from
/// (xyz packed into 0..1, the strength of that direction in alpha).
struct LightmapData
{
    Ref<Texture> lightmapColor;
    Ref<Texture> lightmapDir;

    static void Describe(Fields<LightmapData>& fields);
};

/// The lightmaps of the loaded scenes, which lightmapped renderers pick by index. Replacing the list changes
/// what the next frame draws; renderers whose index names no entry are lit as if unbaked. State of the current
/// player; main thread only.
class LightmapSettings
{
public:
    static const std::vector<LightmapData>& lightmaps();
    static void SetLightmaps(std::vector<LightmapData> maps);
    /// The entry at `index`, or null when there is none.
    static const LightmapData* Find(int index);
};

} // namespace Engine
