#pragma once

#include <glm/vec4.hpp>

namespace Engine
{

/// Whether the system sends typed and composed text: on a phone this shows the on-screen keyboard, on a desktop it
/// turns the input method on. A text field asks for it while it has the focus and gives it back when it loses it;
/// text arrives through `Pointers::typedText` and `Pointers::compositionText`. Without a window the wish is kept
/// and applied when one opens. Main thread only.
class TextInput
{
public:
    /// Starts text input; `area` (x, y, width, height in screen pixels from the bottom left) is where the text
    /// is edited, so that the input method can place its candidate list beside it.
    static void Start(glm::vec4 area);
    static void Stop();
    static bool active();

    /// Makes the system's state match the wish; the window calls it when it opens.
    static void Apply();
};

} // namespace Engine
