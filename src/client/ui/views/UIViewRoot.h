#pragma once

#include "base/Handle.h"
#include "base/Ref.h"
#include "client/ui/views/UIStyle.h"
#include "client/ui/views/UIViewType.h"
#include "lua/ScriptRef.h"
#include "scene/Component.h"
#include "scene/Fields.h"

#include <cstdint>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class Image;
class SceneObject;
class Transform;
} // namespace Engine

namespace Velk
{

class UIContext;
class UIView;

/// The view manager: a component on a canvas object that owns every view opened through it. It keeps one
/// record a view (bottom first), queues every open and close and carries them out in its per-frame pass (open
/// and close animations included), keeps three overlays under the views that need them (a mask, a blocker that
/// closes the topmost popup when clicked outside it, and a blocker of input under a view that animates) and
/// hands the fast focus to the topmost open view and the focus to the topmost fully opened one. Views are named
/// by a script class table (or an instance of it) or, for callers inside the client, by a view type.
///
/// Every call may come from inside a view's own callbacks, the pass included: records and queued steps are
/// looked up again after each callback, so a callback may open, close, reopen or destroy any view. Main thread.
class UIViewRoot : public Engine::Component
{
public:
    enum class InvisibleMode
    {
        SetActive = 0,
        SetLayer = 1,
    };

    /// What the overlays and the focus must follow.
    struct Change
    {
        static constexpr int Popup = 1, Tween = 2, Focus = 4, Mask = 8, FastFocus = 16;
        int change = 0;
        bool Get(int bit) const noexcept { return (change & bit) != 0; }
        void Set(int bit, bool on) noexcept { change = on ? change | bit : change & ~bit; }
        bool Any() const noexcept { return change != 0; }
    };

    /// One record a view; pooled, shared by every root.
    class Entity
    {
    public:
        enum class Phase
        {
            Opening = 0,
            Opened = 1,
            Closing = 2,
            Closed = 3,
        };
        Engine::Ref<UIView> view;
        std::optional<Phase> phase; // none: new, or its open or close is queued
        bool focused = false;
        bool fastFocused = false;
        UIStyle style;
        bool isDelayClosing = false;

        /// Neither closing nor closed, and no close queued.
        bool live() const noexcept { return phase != Phase::Closing && phase != Phase::Closed && !isDelayClosing; }
        bool open() const noexcept { return phase == Phase::Opening || phase == Phase::Opened; }
    };
    using EntityRef = Engine::Ref<Entity>;

    struct Opening
    {
        EntityRef entity;
        Engine::Ref<UIContext> context;
        bool interrupted = false;
        std::uint64_t serial = 0; // tells a record apart from its later uses out of the pool
    };
    struct Closing
    {
        EntityRef entity;
        bool destroy = false;
        bool checkState = false;
        bool pushState = false;
        bool interrupted = false;
        std::uint64_t serial = 0;
    };

    /// A view as the push states name it: by its script class, or by its type.
    struct ViewKey
    {
        Engine::Lua::ScriptTable table;
        const UIViewType* type = nullptr;
    };
    /// The way back to a view that another was opened over.
    struct State
    {
        ViewKey type;
        ViewKey next;
        Engine::Ref<UIContext> context;
        UIStyle style;
    };

    class Layer;
    class MaskLayer;
    class EventLayer;
    class TweenLayer;

    UIViewRoot();
    ~UIViewRoot() override;

    // The core operations.
    /// Opens a view of `type` (a script view of identity `ident` when that is not empty), reusing its record
    /// when it has one; the opening is carried out by the next pass. Returns the view; null once the root is
    /// being destroyed (views closing with it may still ask).
    UIView* Open(const UIViewType& type, const std::string& ident, const std::optional<UIStyle>& style,
                 Engine::Ref<UIContext> context, bool notAddCanvas);
    EntityRef TryGet(const std::string& ident, bool checkInvisible) const;
    EntityRef TryGet(const UIViewType& type, bool checkInvisible) const;
    /// By a class table or an instance of one (its `class` field); a host class table stands for its type.
    EntityRef TryGet(const Engine::Lua::ScriptTable& table, bool checkInvisible) const;
    void Close(const EntityRef& entity, bool destroy, bool checkState, bool pushState);
    void Close(UIView& view, bool destroy) { Close(view, destroy, true); }
    void Close(UIView& view, bool destroy, bool checkState);
    void CloseAll(bool destroy);
    void ClearPushStates();
    /// Drops the states from `index` on; the contexts above it go back to the pool, its own is kept.
    void ClearPushStates(int index);
    /// The blocker's close: hides the popup and goes back to the view it was opened over.
    void CloseAndBack(const EntityRef& entity);

    /// The per-frame pass; scripts may call it too.
    void Update() override;
    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    /// Finishes every queued close in this call, animations cut short.
    void RefreshAllClosingViews();
    /// Moves the overlays and the focus as the change bits ask; nothing when none is set.
    void RefreshLayerData();
    /// Makes the three overlay objects under `parent` at once.
    void InitDynamicLayers(Engine::Transform* parent);

    // The script operations: views named by their class table (or an instance, where noted).
    Engine::Lua::ScriptTable Open(const Engine::Lua::ScriptTable& openView, const std::optional<UIStyle>& style,
                                  Engine::Ref<UIContext> context, bool notAddCanvas);
    void Close(const Engine::Lua::ScriptTable& closeView, bool destroy, bool checkState);
    Engine::Lua::ScriptTable OpenAndClose(const Engine::Lua::ScriptTable& openView,
                                          const Engine::Lua::ScriptTable& closeView,
                                          const std::optional<UIStyle>& style, Engine::Ref<UIContext> context,
                                          bool destroy);
    void OpenOrClose(const Engine::Lua::ScriptTable& view, const std::optional<UIStyle>& style,
                     Engine::Ref<UIContext> context, bool destroy);
    Engine::Lua::ScriptTable OpenAndPush(const Engine::Lua::ScriptTable& openView,
                                         const Engine::Lua::ScriptTable& pushView, const std::optional<UIStyle>& style,
                                         Engine::Ref<UIContext> context, bool destroy);
    /// `closeView` is the closing view's instance. Returns the reopened view's instance, or nil.
    Engine::Lua::ScriptRef CloseAndBack(const Engine::Lua::ScriptTable& closeView, bool destroy);
    Engine::Lua::ScriptRef CloseAndBack(const Engine::Lua::ScriptTable& closeView,
                                        const Engine::Lua::ScriptTable& backView, bool destroy);
    bool Exists(const std::string& ident, bool checkInvisible) const;
    bool Exists(const Engine::Lua::ScriptTable& view, bool checkInvisible) const;
    /// The script instance (the view object for views without a script), or nil.
    Engine::Lua::ScriptRef Get(const std::string& ident, bool checkInvisible) const;
    Engine::Lua::ScriptRef Get(const Engine::Lua::ScriptTable& view, bool checkInvisible) const;

    // The typed operations, for callers inside the client.
    UIView* Open(const UIViewType& type, const std::optional<UIStyle>& style, Engine::Ref<UIContext> context,
                 bool notAddCanvas);
    void Close(const UIViewType& type, bool destroy, bool checkState);
    UIView* OpenAndClose(const UIViewType& openType, const UIViewType& closeType, const std::optional<UIStyle>& style,
                         Engine::Ref<UIContext> context, bool destroy);
    void OpenOrClose(const UIViewType& type, const std::optional<UIStyle>& style, Engine::Ref<UIContext> context,
                     bool destroy);
    UIView* OpenAndPush(const UIViewType& openType, const UIViewType& pushType, const std::optional<UIStyle>& style,
                        Engine::Ref<UIContext> context, bool destroy);
    UIView* CloseAndBack(const UIViewType& closeType, bool destroy);
    UIView* CloseAndBack(const UIViewType& closeType, const UIViewType& backType, bool destroy);
    bool Exists(const UIViewType& type, bool checkInvisible) const { return TryGet(type, checkInvisible) != nullptr; }
    UIView* Get(const UIViewType& type, bool checkInvisible) const;

    template <class T>
    T* Open(Engine::Ref<UIContext> context, bool notAddCanvas)
    {
        return Typed<T>(Open(UIViewType::Of<T>(), std::nullopt, std::move(context), notAddCanvas));
    }
    template <class T>
    T* Open(const UIStyle& style, Engine::Ref<UIContext> context, bool notAddCanvas)
    {
        return Typed<T>(Open(UIViewType::Of<T>(), style, std::move(context), notAddCanvas));
    }
    template <class T>
    void Close(bool destroy, bool checkState = true)
    {
        Close(UIViewType::Of<T>(), destroy, checkState);
    }
    template <class Open, class Shut>
    Open* OpenAndClose(const std::optional<UIStyle>& style, Engine::Ref<UIContext> context, bool destroy = true)
    {
        return Typed<Open>(
            OpenAndClose(UIViewType::Of<Open>(), UIViewType::Of<Shut>(), style, std::move(context), destroy));
    }
    template <class Open, class Shut>
    Open* OpenAndClose(bool destroy = true)
    {
        return OpenAndClose<Open, Shut>(std::nullopt, nullptr, destroy);
    }
    template <class Open, class Shut>
    Open* OpenAndClose(Engine::Ref<UIContext> context, bool destroy)
    {
        return OpenAndClose<Open, Shut>(std::nullopt, std::move(context), destroy);
    }
    template <class Open, class Shut>
    Open* OpenAndClose(const UIStyle& style, bool destroy)
    {
        return OpenAndClose<Open, Shut>(style, nullptr, destroy);
    }
    template <class T>
    void OpenOrClose(const std::optional<UIStyle>& style, Engine::Ref<UIContext> context, bool destroy = true)
    {
        OpenOrClose(UIViewType::Of<T>(), style, std::move(context), destroy);
    }
    template <class T>
    void OpenOrClose(bool destroy = true)
    {
        OpenOrClose<T>(std::nullopt, nullptr, destroy);
    }
    template <class T>
    void OpenOrClose(Engine::Ref<UIContext> context, bool destroy)
    {
        OpenOrClose<T>(std::nullopt, std::move(context), destroy);
    }
    template <class T>
    void OpenOrClose(const UIStyle& style, bool destroy)
    {
        OpenOrClose<T>(style, nullptr, destroy);
    }
    template <class Open, class Push>
    Open* OpenAndPush(const std::optional<UIStyle>& style, Engine::Ref<UIContext> context, bool destroy = true)
    {
        return Typed<Open>(
            OpenAndPush(UIViewType::Of<Open>(), UIViewType::Of<Push>(), style, std::move(context), destroy));
    }
    template <class Open, class Push>
    Open* OpenAndPush(bool destroy = true)
    {
        return OpenAndPush<Open, Push>(std::nullopt, nullptr, destroy);
    }
    template <class Open, class Push>
    Open* OpenAndPush(Engine::Ref<UIContext> context, bool destroy)
    {
        return OpenAndPush<Open, Push>(std::nullopt, std::move(context), destroy);
    }
    template <class Open, class Push>
    Open* OpenAndPush(const UIStyle& style, bool destroy)
    {
        return OpenAndPush<Open, Push>(style, nullptr, destroy);
    }
    /// Returns the view gone back to, whatever its type.
    template <class T>
    UIView* CloseAndBack(bool destroy = true)
    {
        return CloseAndBack(UIViewType::Of<T>(), destroy);
    }
    template <class Shut, class Back>
    Back* CloseAndBack(bool destroy = true)
    {
        return Typed<Back>(CloseAndBack(UIViewType::Of<Shut>(), UIViewType::Of<Back>(), destroy));
    }
    template <class T>
    bool Exists(bool checkInvisible = false) const
    {
        return Exists(UIViewType::Of<T>(), checkInvisible);
    }
    template <class T>
    T* Get(bool checkInvisible = false) const
    {
        return Typed<T>(Get(UIViewType::Of<T>(), checkInvisible));
    }

    // Settings of the whole player.
    static float adaptationSize();
    static void SetAdaptationSize(float value);
    static bool isAdaptation();
    static void SetIsAdaptation(bool value);
    static float adaptationValue();
    static void SetAdaptationValue(float value);
    /// Adds each name to the identities that adaptation skips; never removes one.
    static void SetAdaptationHash(const std::vector<std::string>& idents);
    static bool CanAdaptation(const std::string& ident);
    /// Insets an edge-anchored or stretched rectangle by the adaptation value.
    static void Adaptation(Engine::Transform& transform);
    /// Whether an open view of a registered root holds the back key.
    static bool OnBackButtonPressed();
    static void SetSiblingIndex(Engine::Transform& transform, int siblingIndex, bool below);

    const std::vector<EntityRef>& entities() const noexcept { return m_Entities; }
    const std::vector<State>& pushStates() const noexcept { return m_PushStates; }
    std::size_t openingCount() const noexcept { return m_Openings.size(); }
    std::size_t closingCount() const noexcept { return m_Closings.size(); }
    const EntityRef& focusEntity() const noexcept { return m_FocusEntity; }
    const EntityRef& fastFocusEntity() const noexcept { return m_FastFocusEntity; }
    Change entityChange() const noexcept { return m_EntityChange; }
    Engine::Transform* maskTrans() const;
    Engine::Transform* eventTrans() const;
    Engine::Transform* tweenTrans() const;
    MaskLayer& maskLayer() const noexcept { return *m_MaskLayer; }
    EventLayer& eventLayer() const noexcept { return *m_EventLayer; }
    TweenLayer& tweenLayer() const noexcept { return *m_TweenLayer; }

    void OnEnable() override;
    void OnDisable() override;
    /// A root moved under another root stops answering the back key; one moved out of it starts.
    void OnTransformParentChanged() override;
    /// A root that goes with its view closes and destroys its own views at once, so that their timers stop.
    void OnDestroy() override;

    static void Describe(Engine::Fields<UIViewRoot>& fields);

private:
    template <class T>
    static T* Typed(UIView* view)
    {
        return dynamic_cast<T*>(view);
    }

    // Steps of the core open and close (UIViewRoot.cpp).
    /// `incoming` is the context the view reopens with; it is kept even when it was the view's own.
    EntityRef Reuse(const EntityRef& entity, const Engine::Ref<UIContext>& incoming);
    EntityRef Create(const UIViewType& type, const std::string& ident, bool notAddCanvas);
    UIStyle StyleFor(const UIView& view, const std::optional<UIStyle>& style) const;
    void Place(const EntityRef& entity);
    void Show(UIView& view);
    void Hide(UIView& view);
    void QueueOpening(const EntityRef& entity, Engine::Ref<UIContext> context);
    void DropFocus(const EntityRef& entity);
    /// Returns `context` to the pool unless a view, an opening or a push state of this root still holds it.
    void ReleaseContext(const Engine::Ref<UIContext>& context) const;
    void RemoveEntity(const EntityRef& entity);

    // The pass (UIViewRootPass.cpp).
    bool RunOpening(const Engine::Ref<Opening>& opening);
    bool RunClosing(const Engine::Ref<Closing>& closing);
    void FinishClosed(const EntityRef& entity, const Engine::Ref<UIView>& view, bool destroy, bool checkState);
    void CheckTypeStates(const UIView& view);
    void TearDown();

    // Push states and the script side (UIViewRootNavigation.cpp).
    static bool SameKey(const ViewKey& a, const ViewKey& b);
    ViewKey KeyOf(const EntityRef& entity) const;
    Engine::Ref<UIContext> ContextOf(const EntityRef& entity) const;
    void Push(const EntityRef& pushed, ViewKey next);
    UIView* Reopen(const State& state);
    UIView* OpenKey(const ViewKey& key, const std::optional<UIStyle>& style, Engine::Ref<UIContext> context);
    int NewestStateOf(const ViewKey& type) const;

    Engine::Ref<Opening> FindOpening(const EntityRef& entity) const;
    Engine::Ref<Closing> FindClosing(const EntityRef& entity) const;
    bool Queued(const Engine::Ref<Opening>& opening, std::uint64_t serial) const;
    bool Queued(const Engine::Ref<Closing>& closing, std::uint64_t serial) const;
    void Unqueue(const Engine::Ref<Opening>& opening);
    void Unqueue(const Engine::Ref<Closing>& closing);

    glm::vec4 m_DefaultMaskColor{0, 0, 0, 0};
    InvisibleMode m_InvisibleMode = InvisibleMode::SetActive;
    int m_InvisibleLayer = 0;
    Change m_EntityChange;
    std::vector<EntityRef> m_Entities;
    std::vector<State> m_PushStates;
    std::vector<Engine::Ref<Opening>> m_Openings;
    std::vector<Engine::Ref<Closing>> m_Closings;
    EntityRef m_FocusEntity;
    EntityRef m_FastFocusEntity;
    std::unique_ptr<MaskLayer> m_MaskLayer;
    std::unique_ptr<EventLayer> m_EventLayer;
    std::unique_ptr<TweenLayer> m_TweenLayer;
    bool m_Registered = false;
    bool TopLevel() const;
    bool m_Ending = false; // set once the root goes: it opens nothing more
};

} // namespace Velk
