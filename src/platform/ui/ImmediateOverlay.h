#pragma once

#include <glm/vec2.hpp>

namespace Engine
{

class GUIBehaviour;
struct Pointer;

/// The immediate-mode overlay of one player: the developer windows that `GUIBehaviour` components draw each frame
/// through `GUI`, over everything else. Each frame, in the layout phase, it takes this frame's pointers, keys and
/// text, runs every usable behaviour's `OnGUI` and builds the overlay's triangles; the draw phase draws them last,
/// over the canvases. A press that begins on an overlay window or control belongs to the overlay for its whole
/// length, and the canvases below never see it. It costs nothing until a behaviour first becomes usable. Main thread
/// only.
class ImmediateOverlay
{
public:
    static void Add(GUIBehaviour& behaviour);
    static void Remove(GUIBehaviour& behaviour);

    /// Whether that pointer belongs to the overlay this frame: its press began over something the overlay drew
    /// in the frame before. The canvases' input skips such pointers.
    static bool Claims(const Pointer& pointer);
    /// Whether a point (screen pixels from the bottom left) lies on something the overlay drew last frame.
    static bool Covers(glm::vec2 screenPoint);
};

} // namespace Engine
