#pragma once

namespace Engine
{

/// Something that has sizes to offer to a layout: each is computed by the two calculate calls (horizontal
/// first, children before parents) before it is read. -1 means "no opinion" for the min and preferred sizes
/// of the components that only override some; a higher `layoutPriority` wins.
class ILayoutElement
{
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0; }
    virtual float preferredWidth() const { return 0; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return 0; }
    virtual float preferredHeight() const { return 0; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

/// Something that sets sizes and positions: horizontal for all first, then vertical, parents before children.
class ILayoutController
{
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

/// A controller that places its children.
class ILayoutGroup : public ILayoutController
{
};

/// A controller that sizes its own object.
class ILayoutSelfController : public ILayoutController
{
};

/// A component whose object the parent's layout leaves alone when `ignoreLayout` is true.
class ILayoutIgnorer
{
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

} // namespace Engine
