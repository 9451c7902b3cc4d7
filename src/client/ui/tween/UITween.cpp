#include "client/ui/tween/UITween.h"

#include "scene/ComponentType.h"
#include "scene/Fields.h"
#include "scene/SceneObject.h"
#include "tween/TweenComponent.h"

namespace Velk
{
namespace
{
// Cells are known by their registered name: the lists stand above this library.
constexpr const char* kCellType = "Velk.UITableViewCell";

bool InCell(const Engine::SceneObject& object)
{
    const Engine::ComponentType* cell = Engine::ComponentTypes::Find(kCellType);
    if (!cell)
        return false;
    for (const Engine::SceneObject* at = &object; at; at = at->parent())
        for (const auto& component : at->components())
            if (!component->IsDestroyed() && cell->isInstance(*component))
                return true;
    return false;
}

Engine::Ref<TweenExtension::TweenSet> Take(TweenExtension::TweenSetDictionary& sets, const std::string& key)
{
    Engine::Ref<TweenExtension::TweenSet> set;
    if (!sets.TryGetValue(key, set))
        return std::make_shared<TweenExtension::TweenSet>();
    sets.Remove(key);
    return set;
}
} // namespace

void UITween::SetupTween()
{
    unitDict.Clear();
    for (Engine::TweenComponent* animation : sceneObject().GetComponentsInChildren<Engine::TweenComponent>(true))
    {
        if (SkipTween(*animation))
            continue;
        Engine::Ref<TweenExtension::TweenSet> set;
        if (!unitDict.TryGetValue(animation->id, set))
        {
            set = std::make_shared<TweenExtension::TweenSet>();
            unitDict.Add(animation->id, set);
        }
        set->Add(*animation);
    }
}

bool UITween::SkipTween(const Engine::TweenComponent& /*animation*/) const
{
    return false;
}

void UITween::Describe(Engine::Fields<UITween>& fields)
{
    fields.Add("unitDict", &UITween::unitDict);
}

void UITweenViewSet::SetupTween()
{
    UITween::SetupTween();
    openUnit = Take(unitDict, "OpenView");
    closeUnit = Take(unitDict, "CloseView");
}

bool UITweenViewSet::SkipTween(const Engine::TweenComponent& animation) const
{
    return InCell(animation.sceneObject());
}

void UITweenViewSet::Describe(Engine::Fields<UITweenViewSet>& fields)
{
    fields.Include(&UITween::Describe);
    fields.Add("openUnit", &UITweenViewSet::openUnit);
    fields.Add("closeUnit", &UITweenViewSet::closeUnit);
}

} // namespace Velk
