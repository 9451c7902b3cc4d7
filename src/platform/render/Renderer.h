#pragma once

#include "base/Ref.h"
#include "scene/Component.h"

#include <vector>

namespace Engine
{

template <class T>
class Fields;

class DrawBatch;
class Material;

/// Something a camera draws: a component that, while usable, adds its geometry to the camera's batch in world
/// space. Cameras draw renderers whose object's layer is in their culling mask, by `sortingOrder` and then in
/// the order they became usable. Main thread only.
class Renderer : public Component
{
public:
    Ref<Material> material;
    int sortingOrder = 0;

    /// Adds this renderer's geometry; nothing when it has no material or nothing to show.
    virtual void Build(DrawBatch& batch) = 0;
    /// Drawn by no camera but over the whole screen after them, in screen pixels (an overlay UI).
    virtual bool drawnOverScreen() const { return false; }

    /// The usable renderers, in the order they became usable.
    static const std::vector<Renderer*>& All();

    /// Stored fields: "material", "sortingOrder".
    static void Describe(Fields<Renderer>& fields);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
