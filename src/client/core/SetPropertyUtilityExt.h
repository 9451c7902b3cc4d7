#pragma once

#include <glm/vec4.hpp>

/// Set-if-changed for the setters of components that must redo work only on a real change.
class SetPropertyUtilityExt
{
public:
    /// Stores `value` in `field` unless both are empty or they are equal; true when it stored.
    template <class T>
    static bool SetClass(T& field, const T& value)
    {
        if ((!field && !value) || field == value)
            return false;
        field = value;
        return true;
    }

    /// Stores `value` in `field` unless all four channels are equal; true when it stored.
    static bool SetColor(glm::vec4& field, const glm::vec4& value)
    {
        if (field == value)
            return false;
        field = value;
        return true;
    }
};
