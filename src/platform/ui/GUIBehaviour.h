#pragma once

#include "scene/Component.h"

namespace Engine
{

/// A component that draws developer overlays: while it is usable, `OnGUI` runs once a frame, after the late
/// steps, and may call `GUI` to draw windows, labels and buttons over the whole frame. A failure thrown by
/// `OnGUI` is logged and the overlay goes on; the windows it left open are closed for it. A subclass that has its
/// own `OnEnable` or `OnDisable` calls these. Main thread only.
class GUIBehaviour : public Component
{
public:
    virtual void OnGUI() = 0;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
