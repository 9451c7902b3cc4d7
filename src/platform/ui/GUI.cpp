/*
 * Turns the calls made by an `OnGUI` into Dear ImGui calls. Each public function first asks
 * `Drawing` for the overlay's state and does nothing without it. The functions share that state:
 * the opening calls push an entry on `open`, and an ending call acts only when the innermost entry
 * is of its own kind, so a stray or crossed end is ignored. Scroll views also keep a record in
 * `scrolls` from begin to end, and leave the last value they reported in `reportedScroll` for
 * comparison in the next frame.
 */
#include "ui/GUI.h"

#include "ui/ImmediateOverlayState.h"

#include <algorithm>
#include <imgui.h>
#include <string>

namespace Engine
{
namespace
{
/// The overlay's state while `OnGUI` calls run, else null: then every drawing function does nothing.
ImmediateOverlayState* Drawing()
{
    ImmediateOverlayState* state = ImmediateOverlayState::Find();
    return state && state->inFrame ? state : nullptr;
}

ImVec4 ToColor(glm::vec4 color)
{
    return {color.r, color.g, color.b, color.a};
}

void PlaceAt(GUIRect rect)
{
    ImGui::SetCursorScreenPos(ImVec2(rect.x, rect.y));
}
} // namespace

bool GUI::Button(GUIRect rect, std::string_view label)
{
    ImmediateOverlayState* state = Drawing();
    if (!state)
        return false;
    state->Cover(rect);
    state->NoteText(label);
    PlaceAt(rect);
    // ImGui derives a control's identity from its label and the id stack, so the position is mixed
    // in to tell equal labels apart: buttons at (10, 20) and (10, 60) push 79210 and 79250. A
    // button that moves therefore changes identity.
    ImGui::PushID(static_cast<int>(rect.x * 7919 + rect.y));
    const bool clicked = ImGui::Button(std::string(label).c_str(), ImVec2(rect.width, rect.height));
    ImGui::PopID();
    return clicked;
}

// Only the left, top and right edges matter: text wraps at `x + width`, and `height` is not read,
// so long text runs on below the rectangle.
void GUI::Label(GUIRect rect, std::string_view text)
{
    ImmediateOverlayState* state = Drawing();
    if (!state)
        return;
    state->NoteText(text);
    PlaceAt(rect);
    ImGui::PushTextWrapPos(rect.x + rect.width);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
}

bool GUI::BeginWindow(int id, GUIRect rect, std::string_view title)
{
    ImmediateOverlayState* state = Drawing();
    if (!state)
        return false;
    state->NoteText(title);
    ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y));
    ImGui::SetNextWindowSize(ImVec2(rect.width, rect.height));
    // ImGui takes the identity from the part after `###` alone, so a title may change from frame
    // to frame while the window stays the same one.
    const std::string name = std::string(title) + "###window" + std::to_string(id);
    const bool shown = ImGui::Begin(name.c_str(), nullptr,
                                    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoResize |
                                        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse);
    // Recorded even when `shown` is false, because ImGui requires `End` after every `Begin`,
    // whatever `Begin` returned.
    state->open.push_back(ImmediateOverlayState::Open::Window);
    state->Cover(rect);
    return shown;
}

void GUI::EndWindow()
{
    ImmediateOverlayState* state = Drawing();
    if (!state || state->open.empty() || state->open.back() != ImmediateOverlayState::Open::Window)
        return;
    ImGui::End();
    state->open.pop_back();
}

bool GUI::WindowButton(std::string_view label, float maxWidth, std::string_view tooltip, glm::vec4 color)
{
    ImmediateOverlayState* state = Drawing();
    if (!state)
        return false;
    state->NoteText(label);
    state->NoteText(tooltip);
    const std::string text(label);
    // Text plus padding on both sides: a label 80 wide with a padding of 8 asks for 96. A
    // `maxWidth` of 60 cuts that to 60, while 0 leaves it at 96.
    float width = ImGui::CalcTextSize(text.c_str()).x + ImGui::GetStyle().FramePadding.x * 2;
    if (maxWidth > 0 && width > maxWidth)
        width = maxWidth;
    ImGui::PushStyleColor(ImGuiCol_Text, ToColor(color));
    // Told apart by their order in the frame, so that buttons of the same label are distinct.
    ImGui::PushID(state->buttonsThisFrame++);
    const bool clicked = ImGui::Button(text.c_str(), ImVec2(width, 0));
    ImGui::PopID();
    ImGui::PopStyleColor();
    // `IsItemHovered` asks about the last item submitted, so this has to follow the button before
    // anything else is drawn.
    if (!tooltip.empty() && ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", std::string(tooltip).c_str());
    return clicked;
}

void GUI::SameLine()
{
    if (Drawing())
        ImGui::SameLine();
}

void GUI::WindowLabel(std::string_view text)
{
    ImmediateOverlayState* state = Drawing();
    if (!state)
        return;
    state->NoteText(text);
    // A wrap position of 0 means the right edge of the window's content, so the text follows the
    // window's width.
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
}

// The address of `scroll` is kept until `EndScrollView` writes through it, so the caller's
// variable must outlive the pair of calls. A view whose id has not been reported before counts as
// moved and starts at the caller's value.
void GUI::BeginScrollView(std::string_view id, float height, glm::vec2& scroll)
{
    ImmediateOverlayState* state = Drawing();
    if (!state)
        return;
    const std::string name(id);
    ImGui::BeginChild(name.c_str(), ImVec2(0, height), true, ImGuiWindowFlags_HorizontalScrollbar);
    state->open.push_back(ImmediateOverlayState::Open::ScrollView);
    // Only a change by the caller moves the view; otherwise the wheel's or the drag's scrolling stands.
    const auto reported = state->reportedScroll.find(name);
    const bool moved = reported == state->reportedScroll.end() || reported->second != scroll.y;
    // The largest float means "no move" to the library; any value past the end goes to the end.
    if (moved)
        ImGui::SetScrollY(std::clamp(scroll.y, 0.0f, 1e9f));
    state->scrolls.push_back({name, &scroll, moved});
}

void GUI::EndScrollView()
{
    ImmediateOverlayState* state = Drawing();
    if (!state || state->open.empty() || state->open.back() != ImmediateOverlayState::Open::ScrollView)
        return;
    // These names refer into the last entry of `scrolls`, so the entry is popped only after their
    // last use. `GetScrollY` reads the current ImGui window, so it must come before `EndChild`.
    auto& [name, scroll, moved] = state->scrolls.back();
    // A move asked for this frame shows from the next; until then the caller keeps the value it asked for.
    if (!moved)
        scroll->y = ImGui::GetScrollY();
    // Remembering what the caller was given lets the next `BeginScrollView` tell a caller's change
    // from the user's scrolling: after reporting 40, a 40 passed in leaves the view alone, and a 0
    // moves it to the top.
    state->reportedScroll[name] = scroll->y;
    state->scrolls.pop_back();
    ImGui::EndChild();
    state->open.pop_back();
}

void GUI::TextArea(std::string_view id, std::string_view text, float height, glm::vec2& scroll)
{
    if (!Drawing())
        return;
    BeginScrollView(id, height, scroll);
    WindowLabel(text);
    EndScrollView();
}

} // namespace Engine
