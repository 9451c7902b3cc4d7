#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <string_view>

namespace Engine
{

/// Where a pointer is in its press: it went down this frame, moved, held still, went up, or the system took it
/// away (a touch cancelled by a gesture).
enum class PointerPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

/// One pointer as of this frame. Positions are in screen pixels (of the render resolution, see `Screen`) with
/// the origin at the bottom left, as cameras and canvases count them.
struct Pointer
{
    int id = 0;
    glm::vec2 position{0, 0};
    glm::vec2 deltaPosition{0, 0};
    PointerPhase phase = PointerPhase::Began;
};

/// The pointers of this frame: the mouse (id `kMouse`, present while a button is held) and every touch (ids from
/// 0) alike, the wheel, and the text typed this frame. Devices and tests queue changes; they are applied at the
/// start of the next frame, so that every component of a frame sees the same pointers. A pointer that ended is
/// listed for one frame with phase Ended, then dropped. Main thread only.
class Pointers
{
public:
    static constexpr int kMouse = -1;

    static std::span<const Pointer> All();
    /// The pointer with that id this frame, or null.
    static const Pointer* Find(int id);
    static std::size_t Count();

    /// Where the mouse was last seen, pressed or not.
    static glm::vec2 mousePosition();
    /// Wheel movement this frame; y is positive away from the user.
    static glm::vec2 scrollDelta();
    /// Text committed this frame, UTF-8, from the keyboard or an input method.
    static const std::string& typedText();
    /// The input method's text still being composed, as of this frame.
    static const std::string& compositionText();

    /// Whether a new press may not use `id` yet: a pointer of that id is still down, or has changes waiting.
    static bool IsTaken(int id);

    static void QueueDown(int id, glm::vec2 position);
    static void QueueMove(int id, glm::vec2 position);
    static void QueueUp(int id, glm::vec2 position, bool canceled = false);
    static void QueueHover(glm::vec2 position);
    static void QueueScroll(glm::vec2 delta);
    static void QueueText(std::string_view text);
    static void QueueComposition(std::string_view text);

    /// Applies the queued changes; run by the device layer at the start of each frame.
    static void BeginFrame();
};

} // namespace Engine
