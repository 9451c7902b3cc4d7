#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>

namespace Engine
{

/// A rectangle of the overlay, in screen pixels with the origin at the top left and y downwards.
struct GUIRect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

/// What a `GUIBehaviour` draws with from its `OnGUI`: controls placed at a rectangle of the screen, and windows
/// whose controls are laid out top to bottom. A control answers its press on the frame the press ends over it.
/// Called outside `OnGUI`, every function does nothing and answers false. Labels are UTF-8. Main thread only.
class GUI
{
public:
    /// A button at a fixed place of the screen; true on the frame it is clicked.
    static bool Button(GUIRect rect, std::string_view label);
    static void Label(GUIRect rect, std::string_view text);

    /// Opens a window at a fixed place with a title bar; `id` tells windows of the same title apart. Every call
    /// is paired with `EndWindow`, whatever it answered; false when the window shows nothing this frame.
    static bool BeginWindow(int id, GUIRect rect, std::string_view title);
    static void EndWindow();

    /// A button in the current window, as wide as its label but at most `maxWidth` (0: no limit), showing
    /// `tooltip` while the pointer rests on it; `color` tints its label. True on the frame it is clicked.
    static bool WindowButton(std::string_view label, float maxWidth = 0, std::string_view tooltip = {},
                             glm::vec4 color = {1, 1, 1, 1});
    /// Puts the next control beside the last one instead of below it.
    static void SameLine();
    /// Wrapped text in the current window.
    static void WindowLabel(std::string_view text);

    /// A scrolling region of the current window, `height` high (0: the rest of the window; less than 0: the rest
    /// but that much). `scroll` is read and
    /// written: set it to move the view (a large value goes to the end); it holds where the view is after
    /// `EndScrollView`. Every call is paired with `EndScrollView`.
    static void BeginScrollView(std::string_view id, float height, glm::vec2& scroll);
    static void EndScrollView();
    /// Read-only text in a box `height` high, scrolling when it is longer.
    static void TextArea(std::string_view id, std::string_view text, float height, glm::vec2& scroll);
};

} // namespace Engine
