#pragma once

namespace Engine
{

/// A container seen from its back to its front, for a range-based for loop. It only refers to the container, which
/// must outlive the loop.
template <class Container>
class Reversed
{
public:
    explicit Reversed(Container& container) noexcept : m_Container(container) {}

    auto begin() const { return m_Container.rbegin(); }
    auto end() const { return m_Container.rend(); }

private:
    Container& m_Container;
};

} // namespace Engine
