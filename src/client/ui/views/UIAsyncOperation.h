#pragma once

namespace Velk
{

/// A marker type for work that finishes later, handed out where callers only need something to hold; it carries
/// nothing.
class UIAsyncOperation
{
};

} // namespace Velk
