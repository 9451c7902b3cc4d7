/*
 * Draws the console window and acts on its buttons. Each pass first takes in queued messages, then
 * draws the buttons and then the list, so a press on "Clear" already empties the list drawn below
 * it.
 */
#include "client/devtools/IngameConsole.h"
#include "device/Screen.h"

#include <algorithm>

namespace
{
constexpr int kWindowId = 12;
constexpr float kStackTraceHeight = 250;
} // namespace

void IngameConsole::OnGUI()
{
    // Runs before the visibility test, so the queue drains while the console is hidden and a
    // queued error can show it in this same pass.
    TakePending();
    if (!m_isVisible)
        return;
    if (Engine::GUI::BeginWindow(kWindowId, WindowRect(), "Console"))
    {
        DrawButtons();
        DrawEntries();
    }
    Engine::GUI::EndWindow();
}

void IngameConsole::DrawButtons()
{
    // Widths follow the 1920 design: on a screen 2880 wide the scale is 1.5 and a 200 button
    // becomes 300.
    const float scale = static_cast<float>(Engine::Screen::width()) / 1920.0f;
    if (Engine::GUI::WindowButton(m_clearLabel, 200 * scale, "Clear console"))
        Clear();
    Engine::GUI::SameLine();
    if (Engine::GUI::WindowButton(m_hideLabel, 200 * scale, "Hide console"))
        m_isVisible = false;
    Engine::GUI::SameLine();
    if (Engine::GUI::WindowButton(m_fullSize ? m_sizeLabel : "Full", 200 * scale, "Resize console"))
        m_fullSize = !m_fullSize;
    Engine::GUI::SameLine();
    if (Engine::GUI::WindowButton(m_stackTraceLabel, 380 * scale, "Hide stack trace"))
        m_stackTraceVisible = false;
}

void IngameConsole::DrawEntries()
{
    // Read before the list is drawn, so an entry pressed now changes the list's height only from
    // the next pass.
    const float listHeight = m_stackTraceVisible ? -kStackTraceHeight : 0;
    Engine::GUI::BeginScrollView("entries", listHeight, m_textScroll);
    // Walked by index over a count taken first: pressing "Clear" is handled after the loop, and an entry's
    // selection only copies it.
    const LogMessage* pressed = nullptr;
    for (auto& entry : m_logEntries)
    {
        // A kind outside the table takes the nearest end: 7 uses colour 4.
        const glm::vec4 color = LogColors[static_cast<std::size_t>(std::clamp(static_cast<int>(entry.Type), 0, 4))];
        if (Engine::GUI::WindowButton(ShownText(entry.Message), 0, {}, color) && !m_isDraggingContent)
            pressed = &entry;
    }
    Engine::GUI::EndScrollView();
    // `pressed` points into `m_logEntries`, so it must be used before anything adds or removes
    // entries.
    if (pressed)
        Select(*pressed);
    if (m_stackTraceVisible)
        Engine::GUI::TextArea("stackTrace", m_selectedStackTrace, kStackTraceHeight, m_stackTraceScroll);
}
