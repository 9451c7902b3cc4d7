#pragma once

#include "base/Event.h"
#include "base/Handle.h"
#include "base/Ref.h"
#include "render/ImmediateMeshDrawer.h"
#include "ui/GUI.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct ImGuiContext;

namespace Engine
{

class GUIBehaviour;
class Player;
class Texture;

/// The overlay's per-player state, shared by the overlay and the drawing functions; not for other files.
struct ImmediateOverlayState
{
    enum class Open
    {
        Window,
        ScrollView,
    };

    ImmediateOverlayState();
    ~ImmediateOverlayState();
    ImmediateOverlayState(const ImmediateOverlayState&) = delete;
    ImmediateOverlayState& operator=(const ImmediateOverlayState&) = delete;

    static ImmediateOverlayState& Get();
    static ImmediateOverlayState* Find();

    /// Joins the frame: builds in the layout phase, draws in the last pass of the frame. Once.
    void Hook();
    void Build();
    void Draw(int width, int height);

    /// Notes the characters of text about to be drawn that the overlay's font lacks; the font is built again
    /// with them before the next frame.
    void NoteText(std::string_view text);
    /// Builds the font: the built-in one, and from the system's fonts every character noted so far.
    void BuildFont();

    /// Where what the overlay draws this frame and drew last frame lies (top-left origin).
    void Cover(GUIRect rect) { building.push_back(rect); }

    Player* player;
    Event<int, int>* overScreen;
    ImGuiContext* context = nullptr;
    Ref<Texture> font;
    std::vector<Handle<GUIBehaviour>> behaviours;
    Event<>::Handler onLayout;
    Event<int, int>::Handler onDraw;
    bool hooked = false;
    /// True while `OnGUI` calls run; the drawing functions do nothing otherwise.
    bool inFrame = false;
    bool built = false;
    int buttonsThisFrame = 0;
    std::vector<Open> open;
    std::vector<GUIRect> building;
    std::vector<GUIRect> covered;
    std::map<int, bool> claims;
    /// The scroll value each scroll view reported last, to tell a caller's change from the user's.
    std::map<std::string, float> reportedScroll;
    struct ScrollView
    {
        std::string name;
        glm::vec2* scroll;
        bool moved;
    };
    std::vector<ScrollView> scrolls;
    std::set<std::uint16_t> missingGlyphs;
    std::set<std::uint16_t> addedGlyphs;
    /// The character ranges the font was built with; the font reads them while it builds.
    std::vector<std::uint16_t> glyphRanges;
    ImmediateMeshDrawer drawer;
    std::vector<ImmediateMeshDrawer::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<ImmediateMeshDrawer::Command> commands;

private:
    void FeedInput();
    void RunBehaviours();
    void CloseLeftOpen();
};

} // namespace Engine
