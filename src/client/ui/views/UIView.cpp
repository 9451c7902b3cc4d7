/*
 * Carries a view from template copy to destruction. Initialize copies the template, stores handles
 * to its parts and binds its controls to the view's hooks. The static steps then pair each hook
 * with the field changes that belong to it, in an order the hooks rely on. The timer proxy is
 * taken on demand and given back on close, on destruction and in the destructor.
 */
#include "client/ui/views/UIView.h"

#include "base/Failure.h"
#include "base/Services.h"
#include "client/assets/Assets.h"
#include "client/core/SchedulerProxy.h"
#include "client/ui/tween/TweenSetDictionary.h"
#include "client/ui/tween/UITween.h"
#include "client/ui/views/UIComponentCollection.h"
#include "client/ui/views/UIContext.h"
#include "client/ui/views/UIViewRoot.h"
#include "client/ui/views/UIViewSettings.h"
#include "client/ui/views/UIViewTweenSet.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"
#include "scene/Transform.h"
#include "scene/World.h"
#include "ui/Canvas.h"
#include "ui/GraphicRaycaster.h"

namespace Velk
{

namespace
{
// One shared value behind both static accessors. Bindings read it when they are made, so a change
// leaves controls already bound as they are.
struct ButtonModeState
{
    bool on = false;
};
} // namespace

bool UIView::isUIButtonMode()
{
    return Engine::Service<ButtonModeState>().on;
}

void UIView::SetUIButtonMode(bool on)
{
    Engine::Service<ButtonModeState>().on = on;
}

UIView::~UIView()
{
    ReleaseScheduler();
}

Scheduler::Proxy& UIView::scheduler()
{
    // A read after a release takes a new proxy, so code that runs late, such as OnDestroyed, can
    // make the view hold one again.
    if (!m_Scheduler)
        m_Scheduler = Scheduler::Proxy::Get();
    return *m_Scheduler;
}

void UIView::ReleaseScheduler()
{
    // Makes repeated releases harmless: Closed, Destroyed and the destructor may all come here for
    // one view.
    if (!m_Scheduler)
        return;
    // Forgotten first: a task removed here may run code that reads the scheduler again.
    Engine::Ref<Scheduler::Proxy> proxy = std::move(m_Scheduler);
    m_Scheduler = nullptr;
    Scheduler::Proxy::Release(proxy);
}

void UIView::Initialize(const Engine::Ref<Engine::Template>& stored)
{
    // A null template and a failed copy both end in the failure below.
    Engine::SceneObject* copy = stored ? Assets::InstantiateTemplate(stored) : nullptr;
    if (!copy)
        throw Engine::ArgumentFailure("UIView.Initialize: no view template to copy");
    // Checked before any field is stored, so a failure leaves the view's handles as they were and
    // no stray copy in the scene.
    if (!copy->GetComponent<UIComponentCollection>())
    {
        // The name is copied out first, since the object is gone when the message is built.
        const std::string name = copy->name();
        copy->DestroyImmediate();
        throw Engine::NullReferenceFailure("UIView.Initialize: the view template '" + name +
                                           "' has no UIComponentCollection");
    }
    sceneObject = copy;
    transform = &copy->transform();
    canvas = copy->GetComponent<Engine::Canvas>();
    auto* settings = copy->GetComponent<UIViewSettings>();
    // From here on `setting` is filled; UIViewRoot reads and writes the style through it without a
    // test.
    setting = settings ? settings : &copy->AddComponent<UIViewSettings>();
    // This also binds the controls. Calling GetComponents again for the same object would bind
    // them a second time.
    componentCollection = &GetComponents(copy->transform());
    if (auto* animations = copy->GetComponent<UITweenViewSet>())
    {
        openTween = Engine::MakeRef<UIViewTweenSet>(animations->openUnit);
        closeTween = nullptr;
        tweens = Engine::MakeRef<TweenExtension::TweenSetDictionary>(animations->unitDict);
        // Last, because the animation data above is read from this component.
        animations->DestroyImmediate();
    }
}

Engine::Component* UIView::GetComponent(int index)
{
    if (!componentCollection)
        throw Engine::NullReferenceFailure("UIView.GetComponent: the view has no control collection");
    return componentCollection->At(index);
}

UIComponentCollection& UIView::GetComponents(Engine::Component& component)
{
    auto* collection = component.sceneObject().GetComponent<UIComponentCollection>();
    if (!collection)
        throw Engine::NullReferenceFailure("UIView.GetComponents: '" + component.sceneObject().name() +
                                           "' has no UIComponentCollection");
    BindEvents(collection->components);
    return *collection;
}

void UIView::Opened(UIView& view, Engine::Ref<UIContext> openingContext)
{
    // Stored before the hook, which reads it: UIScriptableView::OnOpened hands `context` to the
    // script.
    view.context = std::move(openingContext);
    view.OnOpened();
}

void UIView::CacheParams(UIView& view, Engine::Canvas* viewCanvas, Engine::GraphicRaycaster* viewRaycaster)
{
    view.canvas = viewCanvas;
    view.raycaster = viewRaycaster;
    view.OnCacheParams(viewCanvas, viewRaycaster);
}

void UIView::Closed(UIView& view)
{
    // The hook runs while the context, the timers and the nested views are still there. It may
    // destroy the object, so the handle is tested only afterwards.
    view.OnClosed();
    if (Engine::SceneObject* object = view.sceneObject.TryGet())
        for (UIViewRoot* nested : object->GetComponentsInChildren<UIViewRoot>(true))
            nested->CloseAll(false);
    // A caller that still needs the context must take its own reference before this step, as
    // UIViewRoot::Reuse does.
    view.context = nullptr;
    view.ReleaseScheduler();
}

void UIView::Destroyed(UIView& view)
{
    view.OnDestroyed();
    // After the hook, so that a proxy taken inside OnDestroyed is released as well.
    view.ReleaseScheduler();
}

} // namespace Velk
