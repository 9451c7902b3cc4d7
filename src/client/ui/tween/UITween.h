#pragma once

#include "client/ui/tween/TweenSetDictionary.h"
#include "scene/Component.h"

namespace Engine
{
class TweenComponent;
}

namespace Velk
{

/// Holds the tween sets of a template, built from the animation components below it while the template is
/// prepared: one set per animation id, in hierarchy order. Nothing builds them at run time; copies of the
/// template carry them ready, with their members redirected to the copy.
class UITween : public Engine::Component
{
public:
    TweenExtension::TweenSetDictionary unitDict;

    /// Rebuilds `unitDict` from every animation component on the object and below it, inactive ones included,
    /// that `SkipTween` keeps.
    virtual void SetupTween();
    virtual bool SkipTween(const Engine::TweenComponent& animation) const;

    /// Stored fields: "unitDict".
    static void Describe(Engine::Fields<UITween>& fields);
};

/// The sets of a view: its open and close animations (the sets named "OpenView" and "CloseView") apart, the rest
/// by name. Animations inside table cells stay with their cells.
class UITweenViewSet final : public UITween
{
public:
    Engine::Ref<TweenExtension::TweenSet> openUnit = std::make_shared<TweenExtension::TweenSet>();
    Engine::Ref<TweenExtension::TweenSet> closeUnit = std::make_shared<TweenExtension::TweenSet>();

    void SetupTween() override;
    bool SkipTween(const Engine::TweenComponent& animation) const override;

    /// Stored fields: those of `UITween`, then "openUnit" and "closeUnit".
    static void Describe(Engine::Fields<UITweenViewSet>& fields);
};

/// The named sets of a table cell.
class UITweenCellSet final : public UITween
{
};

} // namespace Velk
