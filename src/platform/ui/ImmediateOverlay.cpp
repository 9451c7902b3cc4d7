#include "ui/ImmediateOverlay.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "base/Services.h"
#include "device/Pointers.h"
#include "device/Screen.h"
#include "render/FrameRenderer.h"
#include "scene/Input.h"
#include "scene/Player.h"
#include "scene/SceneObject.h"
#include "scene/Time.h"
#include "ui/GUIBehaviour.h"
#include "ui/ImmediateOverlayState.h"

#include <algorithm>
#include <cstring>
#include <imgui.h>

namespace Engine
{
namespace
{

// The keys the overlay's text fields and navigation read; our key numbers index the key table directly.
constexpr std::pair<ImGuiKey_, KeyCode> kKeys[] = {
    {ImGuiKey_Tab, KeyCode::Tab},
    {ImGuiKey_LeftArrow, KeyCode::LeftArrow},
    {ImGuiKey_RightArrow, KeyCode::RightArrow},
    {ImGuiKey_UpArrow, KeyCode::UpArrow},
    {ImGuiKey_DownArrow, KeyCode::DownArrow},
    {ImGuiKey_Home, KeyCode::Home},
    {ImGuiKey_End, KeyCode::End},
    {ImGuiKey_Delete, KeyCode::Delete},
    {ImGuiKey_Backspace, KeyCode::Backspace},
    {ImGuiKey_Space, KeyCode::Space},
    {ImGuiKey_Enter, KeyCode::Return},
    {ImGuiKey_Escape, KeyCode::Escape},
    {ImGuiKey_A, KeyCode::A},
    {ImGuiKey_C, KeyCode::C},
    {ImGuiKey_V, KeyCode::V},
    {ImGuiKey_X, KeyCode::X},
    {ImGuiKey_Y, KeyCode::Y},
    {ImGuiKey_Z, KeyCode::Z},
};

constexpr ImGuiWindowFlags kScreenFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                          ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing |
                                          ImGuiWindowFlags_NoNav;

bool Inside(const GUIRect& rect, glm::vec2 point)
{
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y && point.y < rect.y + rect.height;
}

/// A screen point from the bottom left to the overlay's top-left origin.
glm::vec2 ToOverlay(glm::vec2 screenPoint)
{
    return {screenPoint.x, static_cast<float>(Screen::height()) - screenPoint.y};
}

/// The pointer that works the overlay: the mouse while a button is held, else the first touch.
const Pointer* Driving()
{
    if (const Pointer* mouse = Pointers::Find(Pointers::kMouse))
        return mouse;
    for (const Pointer& pointer : Pointers::All())
        return &pointer;
    return nullptr;
}

} // namespace

ImmediateOverlayState::ImmediateOverlayState()
    : player(&Player::Current()),
      // Reached first, so that the draw pass is made before this state and torn down after it.
      overScreen(&FrameRenderer::overScreen())
{
    ImGuiContext* previous = ImGui::GetCurrentContext();
    context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the overlay is kept in files: a test or a device leaves no settings behind.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    for (const auto& [key, code] : kKeys)
        io.KeyMap[key] = static_cast<int>(code);
    BuildFont();
    ImGui::SetCurrentContext(previous);
}

ImmediateOverlayState::~ImmediateOverlayState()
{
    if (hooked)
    {
        player->onLayout.Remove(onLayout);
        overScreen->Remove(onDraw);
    }
    ImGui::DestroyContext(context);
}

ImmediateOverlayState& ImmediateOverlayState::Get()
{
    return ServiceHost::Current().Get<ImmediateOverlayState>();
}

ImmediateOverlayState* ImmediateOverlayState::Find()
{
    return ServiceHost::Exists() ? ServiceHost::Current().Find<ImmediateOverlayState>() : nullptr;
}

void ImmediateOverlayState::Hook()
{
    if (hooked)
        return;
    hooked = true;
    onLayout = Event<>::Handler::Bind(*this, &ImmediateOverlayState::Build);
    onDraw = Event<int, int>::Handler::Bind(*this, &ImmediateOverlayState::Draw);
    player->onLayout.Add(onLayout);
    overScreen->Add(onDraw);
}

void ImmediateOverlayState::Build()
{
    ImGui::SetCurrentContext(context);
    if (!missingGlyphs.empty())
        BuildFont();
    FeedInput();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("##Screen", nullptr, kScreenFlags);
    building.clear();
    buttonsThisFrame = 0;
    inFrame = true;
    RunBehaviours();
    inFrame = false;
    ImGui::End();
    ImGui::Render();
    covered.swap(building);
    built = true;
}

void ImmediateOverlayState::FeedInput()
{
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize =
        ImVec2(static_cast<float>(std::max(1, Screen::width())), static_cast<float>(std::max(1, Screen::height())));
    const float delta = Time::unscaledDeltaTime();
    io.DeltaTime = delta > 0 ? delta : 1.0f / 60.0f;
    const Pointer* pointer = Driving();
    const glm::vec2 position = ToOverlay(pointer ? pointer->position : Pointers::mousePosition());
    io.MousePos = ImVec2(position.x, position.y);
    io.MouseDown[0] = pointer && pointer->phase != PointerPhase::Ended && pointer->phase != PointerPhase::Canceled;
    io.MouseWheel = Pointers::scrollDelta().y;
    io.MouseWheelH = Pointers::scrollDelta().x;
    for (const auto& [key, code] : kKeys)
        io.KeysDown[static_cast<int>(code)] = Input::GetKey(code);
    io.KeyShift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    io.KeyCtrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    if (!Pointers::typedText().empty())
        io.AddInputCharactersUTF8(Pointers::typedText().c_str());
}

void ImmediateOverlayState::RunBehaviours()
{
    // A snapshot: an `OnGUI` may enable, disable or destroy behaviours, its own included.
    const std::vector<Handle<GUIBehaviour>> snapshot = behaviours;
    for (const Handle<GUIBehaviour>& handle : snapshot)
    {
        GUIBehaviour* behaviour = handle.TryGet();
        if (!behaviour || !behaviour->isActiveAndEnabled())
            continue;
        try
        {
            behaviour->OnGUI();
        }
        catch (const std::exception& failure)
        {
            const auto* typed = dynamic_cast<const Failure*>(&failure);
            Log::Exception(typed ? typed->FullText() : std::string(failure.what()));
        }
        catch (...)
        {
            // Whatever it was, the overlay's frame must still be closed, or the next one cannot begin.
            Log::Exception("OnGUI of " + behaviour->sceneObject().name() + " failed");
        }
        CloseLeftOpen();
    }
}

void ImmediateOverlayState::CloseLeftOpen()
{
    while (!open.empty())
    {
        if (open.back() == Open::Window)
            ImGui::End();
        else
        {
            ImGui::EndChild();
            scrolls.pop_back();
        }
        open.pop_back();
    }
}

void ImmediateOverlayState::Draw(int width, int height)
{
    if (!built)
        return;
    ImGui::SetCurrentContext(context);
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data || !data->Valid || data->CmdListsCount == 0)
        return;
    // The target may be of another size than the overlay was laid out for; its pixels are stretched to fit.
    const float scaleX = static_cast<float>(width) / data->DisplaySize.x;
    const float scaleY = static_cast<float>(height) / data->DisplaySize.y;
    vertices.clear();
    indices.clear();
    commands.clear();
    for (int list = 0; list < data->CmdListsCount; ++list)
    {
        const ImDrawList& drawList = *data->CmdLists[list];
        const auto base = vertices.size();
        // Our textures count v up from the bottom of the image; the overlay counts it down from the top.
        for (const ImDrawVert& vertex : drawList.VtxBuffer)
            vertices.push_back(
                {{vertex.pos.x * scaleX, vertex.pos.y * scaleY}, {vertex.uv.x, 1.0f - vertex.uv.y}, vertex.col});
        const auto firstIndex = static_cast<std::uint32_t>(indices.size());
        for (const ImDrawCmd& command : drawList.CmdBuffer)
        {
            if (command.UserCallback)
                continue;
            const glm::vec4 clip{command.ClipRect.x * scaleX, command.ClipRect.y * scaleY, command.ClipRect.z * scaleX,
                                 command.ClipRect.w * scaleY};
            commands.push_back(
                {clip, static_cast<Texture*>(command.GetTexID()), firstIndex + command.IdxOffset, command.ElemCount});
        }
        // Each list's indices count from its own first vertex; in one shared buffer they move up by that vertex.
        for (const ImDrawIdx index : drawList.IdxBuffer)
            indices.push_back(static_cast<std::uint32_t>(base + index));
    }
    drawer.Draw(vertices, indices, commands, width, height);
}

void ImmediateOverlay::Add(GUIBehaviour& behaviour)
{
    ImmediateOverlayState& state = ImmediateOverlayState::Get();
    state.Hook();
    if (std::find(state.behaviours.begin(), state.behaviours.end(), Handle<GUIBehaviour>(behaviour)) ==
        state.behaviours.end())
        state.behaviours.emplace_back(behaviour);
}

void ImmediateOverlay::Remove(GUIBehaviour& behaviour)
{
    ImmediateOverlayState* state = ImmediateOverlayState::Find();
    if (!state)
        return;
    const Handle<GUIBehaviour> handle(behaviour);
    std::erase_if(state->behaviours, [&](const Handle<GUIBehaviour>& entry) { return entry == handle || !entry; });
}

bool ImmediateOverlay::Covers(glm::vec2 screenPoint)
{
    const ImmediateOverlayState* state = ImmediateOverlayState::Find();
    if (!state)
        return false;
    const glm::vec2 point = ToOverlay(screenPoint);
    return std::any_of(state->covered.begin(), state->covered.end(),
                       [point](const GUIRect& rect) { return Inside(rect, point); });
}

bool ImmediateOverlay::Claims(const Pointer& pointer)
{
    ImmediateOverlayState* state = ImmediateOverlayState::Find();
    if (!state)
        return false;
    // Decided when the press begins and kept until it ends, however often it is asked in between.
    if (pointer.phase == PointerPhase::Began)
        state->claims[pointer.id] = Covers(pointer.position);
    const auto found = state->claims.find(pointer.id);
    return found != state->claims.end() && found->second;
}

} // namespace Engine
