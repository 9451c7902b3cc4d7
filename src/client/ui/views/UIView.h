#pragma once

#include "base/Handle.h"
#include "base/Object.h"
#include "base/Ref.h"
#include "client/core/ItemValue.h"
#include "client/core/Scheduler.h"
#include "client/ui/views/UIViewTween.h"

#include <string>
#include <vector>

namespace Engine
{
class Canvas;
class Component;
class GraphicRaycaster;
class SceneObject;
class Template;
class Transform;
} // namespace Engine

namespace TweenExtension
{
class TweenSetDictionary;
}

namespace Velk
{

class UIComponentCollection;
class UIContext;
class UITableView;
class UITableViewCell;
class UIViewRoot;
class UIViewSettings;

/// A view: one instantiated view template and the life-cycle and control events that its view root and its
/// controls send it. The root that made it owns it (scripts hold it by handle); it is opened, closed and
/// reopened any number of times until a close destroys it. Every hook here is empty; `UIScriptableView` hands
/// them to a script. The root calls the hooks through the static steps, which keep the view's own fields in
/// step. Main thread only.
class UIView : public Engine::Object
{
public:
    ~UIView() override;

    /// Button mode: every later binding of a client button listens to its click delegate (after the press
    /// animation) instead of the toolkit's click. The player's own setting, off in a fresh player.
    static bool isUIButtonMode();
    static void SetUIButtonMode(bool on);

    Engine::Handle<UIViewRoot> root;
    Engine::Ref<UIContext> context;
    Engine::Handle<Engine::SceneObject> sceneObject;
    Engine::Handle<Engine::Canvas> canvas;
    Engine::Handle<Engine::GraphicRaycaster> raycaster;
    Engine::Handle<Engine::Transform> transform;
    Engine::Handle<UIViewSettings> setting;
    Engine::Handle<UIComponentCollection> componentCollection;
    Engine::Ref<UIViewTween> openTween;
    Engine::Ref<UIViewTween> closeTween;
    /// Every named animation set of the template.
    Engine::Ref<TweenExtension::TweenSetDictionary> tweens;

    /// The view's timers, taken at the first read and released, with every task, when the view closes.
    Scheduler::Proxy& scheduler();
    bool holdsScheduler() const noexcept { return m_Scheduler != nullptr; }

    /// Makes the view's copy of `stored`: its transform, canvas and settings (added when missing), its open
    /// animation and named animation sets (taken from the copy's view animation component, which then goes),
    /// and binds the controls of its collection to this view. A failure when the copy cannot be made or has no
    /// collection.
    virtual void Initialize(const Engine::Ref<Engine::Template>& stored);
    /// The control at `index` of the view's collection.
    virtual Engine::Component* GetComponent(int index);
    /// The collection on `component`'s object, its controls bound to this view; a failure when there is none.
    virtual UIComponentCollection& GetComponents(Engine::Component& component);

    virtual bool blockBackButton() const { return m_BlockBackButton; }
    virtual void SetBlockBackButton(bool value) { m_BlockBackButton = value; }

    virtual void OnBackButtonPressed() {}
    virtual void OnCreated() {}
    virtual void OnOpened() {}
    virtual void OnFocusChanged(bool /*focus*/) {}
    virtual void OnCacheParams(Engine::Canvas* /*canvas*/, Engine::GraphicRaycaster* /*raycaster*/) {}
    virtual void OnFastFocusChanged(bool /*focus*/) {}
    virtual void OnClosed() {}
    virtual void OnDestroyed() {}
    virtual void OnButtonClick(Engine::Component& /*component*/) {}
    virtual void OnBeforeViewStackValueChanged(Engine::Component& /*stack*/) {}
    virtual void OnValueChanged(Engine::Component& /*component*/, int /*value*/) {}
    virtual void OnValueChanged(Engine::Component& /*component*/, float /*value*/) {}
    virtual void OnValueChanged(Engine::Component& /*component*/, bool /*value*/) {}
    virtual void OnValueChanged(Engine::Component& /*component*/, const std::string& /*value*/) {}
    virtual void OnTableViewCellInit(UITableView& /*table*/, UITableViewCell& /*cell*/, const ItemData& /*data*/) {}
    virtual void OnTableViewSelected(UITableView& /*table*/, const ItemData& /*data*/) {}
    virtual void OnTableViewCellClick(UITableView& /*table*/, UITableViewCell& /*cell*/,
                                      Engine::SceneObject& /*target*/, const ItemData& /*data*/)
    {
    }
    virtual void OnOpenTweenStarted() {}
    virtual void OnOpenTweenCompleted() {}
    virtual void OnCloseTweenStarted() {}
    virtual void OnCloseTweenCompleted() {}

    /// Binds each control to this view's hooks by its kind: a button's click to `OnButtonClick`, a slider's and
    /// a scroll bar's value to the float `OnValueChanged`, a toggle's to the bool one, a drop-down's to the int
    /// one, an input field's text to the text one, and a table's cell set-up, selection and cell click to the
    /// `OnTableView...` hooks with the table's own arguments. Empty entries and other kinds are skipped; binding a
    /// control twice makes its events reach the view twice.
    void BindEvents(const std::vector<Engine::Handle<Engine::Component>>& controls);

    // The steps through which the root drives a view.
    static void Created(UIView& view) { view.OnCreated(); }
    static void Opened(UIView& view, Engine::Ref<UIContext> openingContext);
    static void FocusChanged(UIView& view, bool focus) { view.OnFocusChanged(focus); }
    static void CacheParams(UIView& view, Engine::Canvas* viewCanvas, Engine::GraphicRaycaster* viewRaycaster);
    static void FastFocusChanged(UIView& view, bool focus) { view.OnFastFocusChanged(focus); }
    /// `OnClosed`, then every root inside the view closes its views; the context is forgotten and the timers
    /// are released.
    static void Closed(UIView& view);
    /// `OnDestroyed`; the timers are released in case the view never closed.
    static void Destroyed(UIView& view);
    static void BackButtonPressed(UIView& view) { view.OnBackButtonPressed(); }
    static void OpenTweenStarted(UIView& view) { view.OnOpenTweenStarted(); }
    static void OpenTweenCompleted(UIView& view) { view.OnOpenTweenCompleted(); }
    static void CloseTweenStarted(UIView& view) { view.OnCloseTweenStarted(); }
    static void CloseTweenCompleted(UIView& view) { view.OnCloseTweenCompleted(); }

    /// Whether adaptation has moved this view already; it moves a view once.
    bool adapted = false;
    /// The class the root made this view as.
    const struct UIViewType* viewType = nullptr;

private:
    void ReleaseScheduler();

    Engine::Ref<Scheduler::Proxy> m_Scheduler;
    bool m_BlockBackButton = false;
};

} // namespace Velk
