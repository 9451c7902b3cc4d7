#pragma once

#include "base/Event.h"
#include "base/Log.h"
#include "scene/Fields.h"
#include "ui/GUI.h"
#include "ui/GUIBehaviour.h"

#include <array>
#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <mutex>
#include <string>
#include <vector>

/// The on-screen console: a window over the game that lists the log's messages, each in its kind's colour, and
/// shows the stack trace of the one pressed. It starts hidden; a three-finger downward swipe of more than 300
/// pixels shows or hides it, and an error shows it (`m_autoShowOnError`). While usable it takes every message of
/// the engine log; a message logged on another thread waits for the next frame. Its own drawing logs nothing.
/// Main thread only.
class IngameConsole : public Engine::GUIBehaviour
{
public:
    struct LogMessage
    {
        std::string Message;
        std::string StackTrace;
        Engine::LogKind Type = Engine::LogKind::Log;

        friend bool operator==(const LogMessage&, const LogMessage&) = default;
    };

    /// The colours of the five log kinds, by kind number (error, assert, warning, log, exception).
    static const std::array<glm::vec4, 5> LogColors;
    /// A longer message is shown cut, with a note to press it for the whole.
    static constexpr std::size_t kShownLength = 256;

    bool m_autoShowOnError = true;

    bool IsVisible() const noexcept { return m_isVisible; }
    void SetIsVisible(bool visible) { m_isVisible = visible; }
    bool fullSize() const noexcept { return m_fullSize; }
    const std::vector<LogMessage>& entries() const noexcept { return m_logEntries; }
    const std::string& selectedStackTrace() const noexcept { return m_selectedStackTrace; }
    bool stackTraceVisible() const noexcept { return m_stackTraceVisible; }
    glm::vec2 textScroll() const noexcept { return m_textScroll; }

    /// Adds one message; an error or exception shows the hidden console at its end when `m_autoShowOnError`.
    void HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogKind type);
    /// What the list shows for a message: itself, or its first characters and the note when it is long.
    static std::string ShownText(const std::string& message);

    /// The window in screen pixels (top-left origin): a rectangle of a 1920 x 1080 design, scaled to the screen.
    Engine::GUIRect WindowRect() const;

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnGUI() override;

    /// Stored fields: "m_autoShowOnError".
    static void Describe(Engine::Fields<IngameConsole>& fields);

private:
    void QueueLog(const std::string& message, const std::string& stackTrace, Engine::LogKind type);
    void TakePending();
    void Clear();
    void Select(const LogMessage& entry);
    void ScrollByTouch();
    void SwipeToToggle();
    void DrawButtons();
    void DrawEntries();

    Engine::Event<const std::string&, const std::string&, Engine::LogKind>::Handler m_onLog;
    std::mutex m_pendingLock;
    std::vector<LogMessage> m_pending;

    glm::vec2 m_textScroll{0, 0};
    glm::vec2 m_stackTraceScroll{0, 0};
    std::string m_clearLabel = "Clear";
    std::string m_hideLabel = "Hide";
    std::string m_sizeLabel = "Half";
    std::string m_stackTraceLabel = "Hide StackTrace";
    std::vector<LogMessage> m_logEntries;
    std::string m_selectedStackTrace;
    bool m_fullSize = true;
    bool m_stackTraceVisible = false;
    glm::vec2 m_startPoint{0, 0};
    bool m_doubleSwipeDrag = false;
    bool m_isDraggingContent = false;
    bool m_isVisible = false;
};

template <>
struct std::hash<IngameConsole::LogMessage>
{
    std::size_t operator()(const IngameConsole::LogMessage& entry) const noexcept
    {
        return std::hash<std::string>()(entry.Message) ^ std::hash<std::string>()(entry.StackTrace) ^
               std::hash<int>()(static_cast<int>(entry.Type));
    }
};
