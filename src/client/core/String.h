#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Velk
{

/// Text functions for scripts that were written against a managed runtime's string: texts are UTF-8 as
/// everywhere in the client, but every index, count and character is a UTF-16 code unit, as such scripts count
/// them. An index or count outside the text is an argument failure naming it; nothing reads past the end.
/// Case mapping and normalisation follow Unicode, independent of any locale.
class String
{
public:
    /// The normalisation forms by their usual numbers.
    enum class Form
    {
        C = 1,
        D = 2,
        KC = 5,
        KD = 6,
    };

    static std::string FromUnits(std::string_view chars, int start, int length);
    static std::string Repeat(int unit, int count);

    static int Length(std::string_view text);
    static int UnitAt(std::string_view text, int index);
    static std::vector<int> ToCharArray(std::string_view text, int start, int length);
    static std::string Substring(std::string_view text, int start, int length);
    static std::string Remove(std::string_view text, int start, int count);
    static std::string Insert(std::string_view text, int start, std::string_view value);
    /// Pads to `total` units with `unit`, on the left or on the right.
    static std::string Pad(std::string_view text, int total, int unit, bool left);
    /// Cuts the characters of `chars` (white space when empty) from the start, the end or both.
    static std::string Trim(std::string_view text, std::string_view chars, bool start, bool end);
    /// At most `count` pieces between any of the characters of `separators` (white space when empty).
    static std::vector<std::string> Split(std::string_view text, std::string_view separators, int count);
    /// An empty `from` is an argument failure.
    static std::string Replace(std::string_view text, std::string_view from, std::string_view to);
    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);
    static std::string Normalize(std::string_view text, int form);
    static bool IsNormalized(std::string_view text, int form);

    /// The first index of `value` within [start, start + count), or -1.
    static int IndexOf(std::string_view text, std::string_view value, int start, int count);
    /// The last index of `value` that lies wholly within the `count` units that end at `start`, or -1.
    static int LastIndexOf(std::string_view text, std::string_view value, int start, int count);
    static int IndexOfAny(std::string_view text, std::string_view chars, int start, int count);
    static int LastIndexOfAny(std::string_view text, std::string_view chars, int start, int count);
    static bool StartsWith(std::string_view text, std::string_view value);
    static bool EndsWith(std::string_view text, std::string_view value);

    /// -1, 0 or 1 by code units, after folding case when asked.
    static int Compare(std::string_view a, std::string_view b, bool ignoreCase);
    /// The difference of the first code units that differ, else of the lengths.
    static int CompareOrdinal(std::string_view a, std::string_view b);
};

} // namespace Velk
