#pragma once

namespace Velk
{

/// Marks a component of the client's own UI that scripts address as a part of a screen. A view's control
/// collection hands such a component out under this type (`UIComponentCollection::Get<IComponent>`), so that
/// code that only needs "one of ours" need not know the concrete class.
class IComponent
{
public:
    virtual ~IComponent() = default;

protected:
    IComponent() = default;
    IComponent(const IComponent&) = default;
    IComponent& operator=(const IComponent&) = default;
};

/// Marks a control of the client's own UI: something a view's control collection lists so that the view hears
/// what the player does with it. A view binds the toolkit's controls by the toolkit's kinds; before those it
/// asks an entry for this mark, since the client's own controls may report through their own delegates (a
/// `UIButton` in button mode reports after its press animation). `UIComponentCollection::Get<IControl>` hands
/// an entry out under this type.
class IControl
{
public:
    virtual ~IControl() = default;

protected:
    IControl() = default;
    IControl(const IControl&) = default;
    IControl& operator=(const IControl&) = default;
};

} // namespace Velk
