#pragma once

#include "scene/Component.h"

namespace Engine
{

class Graphic;
class VertexHelper;

/// Changes the mesh of the graphic on the same object after the graphic filled it.
class MeshModifier
{
public:
    virtual ~MeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

/// A component that changes its graphic's mesh (outline, shadow, gradient): enabling, disabling or changing it
/// marks that graphic's mesh for rebuilding. Main thread only.
class BaseMeshEffect : public Component, public MeshModifier
{
public:
    /// The graphic on the same object, or null.
    Graphic* graphic() const;
    /// Marks the graphic's mesh dirty; what a setter of an effect calls.
    void Refresh() const;

    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
};

} // namespace Engine
