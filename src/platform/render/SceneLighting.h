#pragma once

#include "base/Ref.h"
#include "render/LightmapSettings.h"
#include "scene/Component.h"

#include <vector>

namespace Engine
{

template <class T>
class Fields;
class Material;

/// Carries a scene's skybox and baked lightmaps in its template: when it becomes usable it makes them the
/// scene-wide ones (`RenderSettings`, `LightmapSettings`). Changing those later (a weather switch) is not undone
/// by it. Main thread only.
class SceneLighting final : public Component
{
public:
    Ref<Material> skybox;
    std::vector<LightmapData> lightmaps;

    static void Describe(Fields<SceneLighting>& fields);

    void OnEnable() override;
};

} // namespace Engine
