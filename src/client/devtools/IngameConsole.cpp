#include "client/devtools/IngameConsole.h"

#include "device/Pointers.h"
#include "device/Screen.h"

#include <algorithm>
#include <limits>

namespace
{
// Said after a cut message; the players who read the console read Chinese.
constexpr const char* kCutNote = "\n (LOG信息过多,已被省略,点击查看详情...)";
// Beyond this the oldest messages go, so that a flood of logs cannot grow the console without end.
constexpr std::size_t kMaxEntries = 2000;
constexpr float kSwipeDistance = 300;

bool Continues(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

/// The byte length of the first `count` characters of UTF-8 `text` (all of it when shorter): a character is a
/// lead byte and the continuation bytes after it, so a cut never splits one.
std::size_t PrefixBytes(const std::string& text, std::size_t count)
{
    std::size_t at = 0;
    for (std::size_t characters = 0; characters < count && at < text.size(); ++characters)
    {
        ++at;
        while (at < text.size() && Continues(text[at]))
            ++at;
    }
    return at;
}

std::size_t CharacterCount(const std::string& text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return !Continues(byte); }));
}

bool Began(const Engine::Pointer& pointer)
{
    return pointer.phase == Engine::PointerPhase::Began;
}

bool Held(const Engine::Pointer& pointer)
{
    return pointer.phase == Engine::PointerPhase::Stationary || pointer.phase == Engine::PointerPhase::Moved;
}

/// The touches of this frame, the mouse left out.
std::vector<Engine::Pointer> Touches()
{
    std::vector<Engine::Pointer> touches;
    for (const Engine::Pointer& pointer : Engine::Pointers::All())
        if (pointer.id != Engine::Pointers::kMouse)
            touches.push_back(pointer);
    return touches;
}
} // namespace

const std::array<glm::vec4, 5> IngameConsole::LogColors{glm::vec4{1.0f, 0.35f, 0.35f, 1},
                                                        glm::vec4{1.0f, 0.4f, 1.0f, 1}, glm::vec4{1.0f, 0.9f, 0.3f, 1},
                                                        glm::vec4{1, 1, 1, 1}, glm::vec4{1.0f, 0.2f, 0.2f, 1}};

void IngameConsole::Describe(Engine::Fields<IngameConsole>& fields)
{
    fields.Add("m_autoShowOnError", &IngameConsole::m_autoShowOnError);
}

void IngameConsole::Awake()
{
    m_onLog = decltype(m_onLog)::Bind(*this, &IngameConsole::QueueLog);
    Engine::Log::Hook().Add(m_onLog);
}

void IngameConsole::QueueLog(const std::string& message, const std::string& stackTrace, Engine::LogKind type)
{
    // Any thread may log; the entries themselves are touched on the main thread only.
    const std::lock_guard lock(m_pendingLock);
    m_pending.push_back({message, stackTrace, type});
}

void IngameConsole::OnDestroy()
{
    Engine::Log::Hook().Remove(m_onLog);
}

void IngameConsole::TakePending()
{
    std::vector<LogMessage> pending;
    {
        const std::lock_guard lock(m_pendingLock);
        pending.swap(m_pending);
    }
    for (LogMessage& entry : pending)
        HandleLog(entry.Message, entry.StackTrace, entry.Type);
}

void IngameConsole::HandleLog(const std::string& message, const std::string& stackTrace, Engine::LogKind type)
{
    if (m_logEntries.size() >= kMaxEntries)
        m_logEntries.erase(m_logEntries.begin());
    m_logEntries.push_back({message, stackTrace, type});
    const bool serious = type == Engine::LogKind::Error || type == Engine::LogKind::Exception;
    if (serious && m_autoShowOnError && !m_isVisible)
    {
        m_textScroll.y = std::numeric_limits<float>::max();
        m_isVisible = true;
    }
}

std::string IngameConsole::ShownText(const std::string& message)
{
    if (CharacterCount(message) <= kShownLength)
        return message;
    return message.substr(0, PrefixBytes(message, kShownLength - 1)) + kCutNote;
}

Engine::GUIRect IngameConsole::WindowRect() const
{
    const float scaleX = static_cast<float>(Engine::Screen::width()) / 1920.0f;
    const float scaleY = static_cast<float>(Engine::Screen::height()) / 1080.0f;
    const Engine::GUIRect design =
        m_fullSize ? Engine::GUIRect{42, 42, 1836, 996} : Engine::GUIRect{42, 540, 1836, 498};
    return {design.x * scaleX, design.y * scaleY, design.width * scaleX, design.height * scaleY};
}

void IngameConsole::Clear()
{
    m_logEntries.clear();
    m_selectedStackTrace.clear();
    m_stackTraceVisible = false;
}

void IngameConsole::Select(const LogMessage& entry)
{
    m_selectedStackTrace = entry.Message + "\n StackTrace:\n" + entry.StackTrace;
    m_stackTraceVisible = true;
}

void IngameConsole::Update()
{
    TakePending();
    const std::vector<Engine::Pointer> touches = Touches();
    if (touches.size() == 1)
        ScrollByTouch();
    else if (touches.size() == 3)
        SwipeToToggle();
}

void IngameConsole::ScrollByTouch()
{
    const Engine::Pointer touch = Touches().front();
    const Engine::GUIRect window = WindowRect();
    const glm::vec2 at{touch.position.x, static_cast<float>(Engine::Screen::height()) - touch.position.y};
    if (!m_isVisible || at.x < window.x || at.x >= window.x + window.width || at.y < window.y ||
        at.y >= window.y + window.height)
        return;
    if (touch.phase == Engine::PointerPhase::Moved)
    {
        // Touches move with the frames here, so the touch's own time is the frame's.
        m_textScroll.y = std::max(0.0f, m_textScroll.y + touch.deltaPosition.y);
        m_isDraggingContent = true;
    }
    else if (touch.phase == Engine::PointerPhase::Ended || touch.phase == Engine::PointerPhase::Canceled)
        m_isDraggingContent = false;
}

void IngameConsole::SwipeToToggle()
{
    const std::vector<Engine::Pointer> touches = Touches();
    const Engine::Pointer& first = touches[0];
    const Engine::Pointer& second = touches[1];
    const glm::vec2 middle = (first.position + second.position) * 0.5f;
    if (Began(second) && (Began(first) || Held(first)))
    {
        m_startPoint = middle;
        m_doubleSwipeDrag = true;
    }
    // Screen y grows upwards: a start above the middle now is a downward swipe.
    if (m_doubleSwipeDrag && m_startPoint.y - middle.y > kSwipeDistance)
    {
        m_isVisible = !m_isVisible;
        m_doubleSwipeDrag = false;
    }
}
