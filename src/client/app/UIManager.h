#pragma once

#include "base/Ref.h"
#include "client/ui/views/UIViewRoot.h"

#include <optional>

namespace Zorbel
{

/// The game's shortcut to the view root of the scene object "Canvas", for views made in C++ (scripts use the
/// root itself). The root is looked for once, at the first use in a player; without one every call is a
/// null-reference failure that says so. Main thread only.
class UIManager
{
public:
    /// The root found at the first use, or null when there was none (or it is gone).
    static Velk::UIViewRoot* root();

    template <class T>
    static T* Get(bool checkInvisible = false)
    {
        return Root().template Get<T>(checkInvisible);
    }
    template <class T>
    static bool Exists(bool checkInvisible = false)
    {
        return Root().template Exists<T>(checkInvisible);
    }
    /// Opens T with a canvas of its own, in `style` when one is given.
    template <class T>
    static T* Open(const std::optional<Velk::UIStyle>& style = std::nullopt,
                   Engine::Ref<Velk::UIContext> context = nullptr)
    {
        if (style)
            return Root().template Open<T>(*style, std::move(context), false);
        return Root().template Open<T>(std::move(context), false);
    }
    template <class T>
    static void Close(bool destroy = true)
    {
        Root().template Close<T>(destroy);
    }

private:
    static Velk::UIViewRoot& Root();
};

} // namespace Zorbel
