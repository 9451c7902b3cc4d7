#pragma once

#include "base/Failure.h"

#include <string>

namespace Engine::Exports
{

/// An enum value that a script passed as a number, checked against the enum's values 0 to `last`; outside them an
/// argument-out-of-range failure that names the member.
template <class E>
E EnumArgument(int value, int last, const char* what)
{
    if (value < 0 || value > last)
        throw ArgumentOutOfRangeFailure(std::string(what) + " must be from 0 to " + std::to_string(last) + ", got " +
                                        std::to_string(value));
    return static_cast<E>(value);
}

} // namespace Engine::Exports
