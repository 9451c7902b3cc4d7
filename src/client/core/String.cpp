/*
 * Answers string operations whose indices count UTF-16 units while the text itself is UTF-8. Most
 * index-based functions convert the text to UTF-16, check the range, work on the units and convert
 * the result back, so each such call costs time in the length of the whole text. Replacing and the
 * prefix and suffix tests work on the UTF-8 bytes directly, and case mapping and normalisation go
 * by code point. Range errors leave through one helper that throws, so code after a check may
 * index freely. No state is kept between calls.
 */
#include "client/core/String.h"

#include "base/Failure.h"
#include "base/Utf8Text.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utf8proc.h>

namespace Velk
{
namespace
{
using Engine::Utf8Text;
using Units = std::u16string;

[[noreturn]] void OutOfRange(const char* argument)
{
    throw Engine::ArgumentOutOfRangeFailure(std::string("Index and length must refer to a location within the "
                                                        "string (") +
                                            argument + ")");
}

// Accepts a start equal to the size as long as the count is 0. With 5 units, start 5 and count 0
// pass, while start 3 and count 3 fail.
void CheckRange(const Units& units, int start, int count)
{
    if (start < 0 || static_cast<std::size_t>(start) > units.size())
        OutOfRange("startIndex");
    // Compares with the units left after `start` rather than adding `start + count`, which could
    // overflow an int. The subtraction cannot wrap, because the check above has already bounded
    // `start`.
    if (count < 0 || static_cast<std::size_t>(count) > units.size() - static_cast<std::size_t>(start))
        OutOfRange("length");
}

// Checks before narrowing; a bare cast would silently turn 0x10041 into 0x41. Half of a surrogate
// pair passes.
char16_t Unit(int unit)
{
    if (unit < 0 || unit > 0xFFFF)
        OutOfRange("char");
    return static_cast<char16_t>(unit);
}

bool IsWhiteSpace(char16_t unit)
{
    // Tab to carriage return, and U+0085 below, are control characters in Unicode, so the
    // separator categories further down would miss them.
    if (unit >= 0x09 && unit <= 0x0D)
        return true;
    if (unit == 0x85)
        return true;
    const utf8proc_category_t category = utf8proc_category(unit);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

/// Whether `unit` is one of `set`, or white space when the set is empty.
bool InSet(char16_t unit, const Units& set)
{
    return set.empty() ? IsWhiteSpace(unit) : set.find(unit) != Units::npos;
}

/// Maps every code point through `map`, keeping what it cannot map.
std::string MapCase(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t))
{
    // The mapping is one code point to one, so the number of code points stays the same although
    // the byte length may change.
    std::string out;
    out.reserve(text.size());
    for (const Engine::DecodedChar& c : Utf8Text::Decode(text).chars)
        Utf8Text::Append(out, static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(c.codePoint))));
    return out;
}

utf8proc_option_t FormOptions(int form)
{
    const auto base = static_cast<utf8proc_option_t>(UTF8PROC_STABLE);
    switch (static_cast<String::Form>(form))
    {
    case String::Form::C:
        return static_cast<utf8proc_option_t>(base | UTF8PROC_COMPOSE);
    case String::Form::D:
        return static_cast<utf8proc_option_t>(base | UTF8PROC_DECOMPOSE);
    case String::Form::KC:
        return static_cast<utf8proc_option_t>(base | UTF8PROC_COMPOSE | UTF8PROC_COMPAT);
    case String::Form::KD:
        return static_cast<utf8proc_option_t>(base | UTF8PROC_DECOMPOSE | UTF8PROC_COMPAT);
    }
    // Reached by numbers outside the enum, such as 3 or 4, since the cast above accepts any int.
    throw Engine::ArgumentFailure("Invalid normalization form " + std::to_string(form));
}
} // namespace

std::string String::FromUnits(std::string_view chars, int start, int length)
{
    return Substring(chars, start, length);
}

std::string String::Repeat(int unit, int count)
{
    // A negative count must stop here, as the cast to `std::size_t` would turn it into a huge
    // length.
    if (count < 0)
        OutOfRange("count");
    return Utf8Text::FromUtf16(Units(static_cast<std::size_t>(count), Unit(unit)));
}

int String::Length(std::string_view text)
{
    return Utf8Text::Utf16Length(text);
}

int String::UnitAt(std::string_view text, int index)
{
    const Units units = Utf8Text::ToUtf16(text);
    // Stricter than `CheckRange`: an index equal to the size fails, as there is no unit to return.
    if (index < 0 || static_cast<std::size_t>(index) >= units.size())
        OutOfRange("index");
    return units[static_cast<std::size_t>(index)];
}

// Converts the text once, so it is the cheaper way to walk all units than calling `UnitAt` for
// each index.
std::vector<int> String::ToCharArray(std::string_view text, int start, int length)
{
    const Units units = Utf8Text::ToUtf16(text);
    CheckRange(units, start, length);
    return {units.begin() + start, units.begin() + start + length};
}

std::string String::Substring(std::string_view text, int start, int length)
{
    const Units units = Utf8Text::ToUtf16(text);
    CheckRange(units, start, length);
    return Utf8Text::FromUtf16(Units(units, static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
}

std::string String::Remove(std::string_view text, int start, int count)
{
    Units units = Utf8Text::ToUtf16(text);
    CheckRange(units, start, count);
    units.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
    return Utf8Text::FromUtf16(units);
}

std::string String::Insert(std::string_view text, int start, std::string_view value)
{
    Units units = Utf8Text::ToUtf16(text);
    // A count of 0 leaves only the start to check, so inserting at the very end is allowed.
    CheckRange(units, start, 0);
    units.insert(static_cast<std::size_t>(start), Utf8Text::ToUtf16(value));
    return Utf8Text::FromUtf16(units);
}

std::string String::Pad(std::string_view text, int total, int unit, bool left)
{
    if (total < 0)
        OutOfRange("totalWidth");
    Units units = Utf8Text::ToUtf16(text);
    // Checked even when the text is already wide enough, so a bad pad unit fails regardless of the
    // text's length.
    const char16_t pad = Unit(unit);
    // A text of `total` units or more comes back uncut; the test also keeps the subtraction from
    // wrapping below zero.
    if (units.size() < static_cast<std::size_t>(total))
        units.insert(left ? 0 : units.size(), static_cast<std::size_t>(total) - units.size(), pad);
    return Utf8Text::FromUtf16(units);
}

std::string String::Trim(std::string_view text, std::string_view chars, bool start, bool end)
{
    const Units units = Utf8Text::ToUtf16(text);
    const Units set = Utf8Text::ToUtf16(chars);
    std::size_t first = 0;
    std::size_t last = units.size();
    while (start && first < last && InSet(units[first], set))
        ++first;
    // Stops at `first`, so a text made up wholly of trimmed units ends as an empty range instead
    // of crossing over.
    while (end && last > first && InSet(units[last - 1], set))
        --last;
    return Utf8Text::FromUtf16(Units(units, first, last - first));
}

std::vector<std::string> String::Split(std::string_view text, std::string_view separators, int count)
{
    if (count < 0)
        OutOfRange("count");
    const Units units = Utf8Text::ToUtf16(text);
    const Units set = Utf8Text::ToUtf16(separators);
    std::vector<std::string> pieces;
    if (count == 0)
        return pieces;
    std::size_t begin = 0;
    // Stops one piece short of `count`, leaving the last place for the rest of the text. "a,b,c"
    // split at "," with count 2 gives "a" and "b,c"; with count 1 the text stays whole.
    for (std::size_t i = 0; i < units.size() && static_cast<int>(pieces.size()) < count - 1; ++i)
    {
        if (!InSet(units[i], set))
            continue;
        // Neighbouring separators yield an empty piece between them: "a,,b" gives "a", "" and "b".
        pieces.push_back(Utf8Text::FromUtf16(Units(units, begin, i - begin)));
        begin = i + 1;
    }
    // Runs even when nothing is left, so a text ending in a separator gets a final empty piece and
    // an empty text gives one empty piece.
    pieces.push_back(Utf8Text::FromUtf16(Units(units, begin)));
    return pieces;
}

std::string String::Replace(std::string_view text, std::string_view from, std::string_view to)
{
    // An empty `from` would be found at the same place again and again, and the loop below would
    // not end.
    if (from.empty())
        throw Engine::ArgumentFailure("String cannot be of zero length (oldValue)");
    std::string out;
    std::size_t at = 0;
    // Searching bytes is enough, since in well-formed UTF-8 a whole character cannot match in the
    // middle of another. The search resumes behind each match and does not look at inserted text:
    // "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t found; (found = text.find(from, at)) != std::string_view::npos; at = found + from.size())
        out.append(text.substr(at, found - at)).append(to);
    return out.append(text.substr(at));
}

std::string String::ToLower(std::string_view text)
{
    return MapCase(text, &utf8proc_tolower);
}

std::string String::ToUpper(std::string_view text)
{
    return MapCase(text, &utf8proc_toupper);
}

std::string String::Normalize(std::string_view text, int form)
{
    // Decoding first turns malformed bytes into U+FFFD, which the normaliser takes.
    std::string clean;
    for (const Engine::DecodedChar& c : Utf8Text::Decode(text).chars)
        Utf8Text::Append(clean, c.codePoint);
    utf8proc_uint8_t* result = nullptr;
    const utf8proc_ssize_t size = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(clean.data()),
                                               static_cast<utf8proc_ssize_t>(clean.size()), &result, FormOptions(form));
    // The library allocates the result with malloc, so it is released with `std::free`, also when
    // the failure below is thrown.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(result, &std::free);
    if (size < 0)
        throw Engine::ArgumentFailure(std::string("The text cannot be normalized: ") + utf8proc_errmsg(size));
    return {reinterpret_cast<const char*>(result), static_cast<std::size_t>(size)};
}

bool String::IsNormalized(std::string_view text, int form)
{
    // Malformed text is reported as not normalized, since its bytes come back as U+FFFD and differ
    // from the input.
    return Normalize(text, form) == text;
}

int String::IndexOf(std::string_view text, std::string_view value, int start, int count)
{
    const Units units = Utf8Text::ToUtf16(text);
    CheckRange(units, start, count);
    const Units wanted = Utf8Text::ToUtf16(value);
    const auto begin = units.begin() + start;
    const auto found = std::search(begin, begin + count, wanted.begin(), wanted.end());
    // A search that fails returns the end of the range, but so does an empty value when `count` is
    // 0. An empty value therefore counts as found, at `start`.
    return found == begin + count && !wanted.empty() ? -1 : static_cast<int>(found - units.begin());
}

int String::LastIndexOf(std::string_view text, std::string_view value, int start, int count)
{
    const Units units = Utf8Text::ToUtf16(text);
    const Units wanted = Utf8Text::ToUtf16(value);
    // Handled first because no `start` could pass the check below on an empty text.
    if (units.empty())
        return wanted.empty() ? 0 : -1;
    if (start < 0 || static_cast<std::size_t>(start) >= units.size())
        OutOfRange("startIndex");
    if (count < 0 || count > start + 1)
        OutOfRange("count");
    // The range runs backwards from `start`: with start 4 and count 3 it covers units 2 to 4. A
    // match must fit inside it entirely.
    const auto begin = units.begin() + (start - count + 1);
    const auto end = units.begin() + start + 1;
    const auto found = std::find_end(begin, end, wanted.begin(), wanted.end());
    // `std::find_end` returns the end for an empty value, which would otherwise read as not found.
    if (wanted.empty())
        return start;
    return found == end ? -1 : static_cast<int>(found - units.begin());
}

int String::IndexOfAny(std::string_view text, std::string_view chars, int start, int count)
{
    const Units units = Utf8Text::ToUtf16(text);
    CheckRange(units, start, count);
    const Units set = Utf8Text::ToUtf16(chars);
    for (int i = start; i < start + count; ++i)
        if (set.find(units[static_cast<std::size_t>(i)]) != Units::npos)
            return i;
    return -1;
}

int String::LastIndexOfAny(std::string_view text, std::string_view chars, int start, int count)
{
    const Units units = Utf8Text::ToUtf16(text);
    if (units.empty())
        return -1;
    if (start < 0 || static_cast<std::size_t>(start) >= units.size())
        OutOfRange("startIndex");
    if (count < 0 || count > start + 1)
        OutOfRange("count");
    const Units set = Utf8Text::ToUtf16(chars);
    // Looks at exactly `count` units, going down from `start`; count 0 looks at none and gives -1.
    for (int i = start; i > start - count; --i)
        if (set.find(units[static_cast<std::size_t>(i)]) != Units::npos)
            return i;
    return -1;
}

bool String::StartsWith(std::string_view text, std::string_view value)
{
    return text.starts_with(value);
}

bool String::EndsWith(std::string_view text, std::string_view value)
{
    return text.ends_with(value);
}

int String::Compare(std::string_view a, std::string_view b, bool ignoreCase)
{
    // Both sides are folded to lower case by code point before conversion, so no locale takes
    // part.
    const Units left = Utf8Text::ToUtf16(ignoreCase ? ToLower(a) : std::string(a));
    const Units right = Utf8Text::ToUtf16(ignoreCase ? ToLower(b) : std::string(b));
    const int order = left.compare(right);
    // Reduces the result to its sign, since `compare` promises only that and not a magnitude.
    return (order > 0) - (order < 0);
}

int String::CompareOrdinal(std::string_view a, std::string_view b)
{
    const Units left = Utf8Text::ToUtf16(a);
    const Units right = Utf8Text::ToUtf16(b);
    const std::size_t common = std::min(left.size(), right.size());
    // "abd" against "abc" gives 1 from the units; "ab" against "abcd" has no differing unit and
    // gives -2 from the lengths.
    for (std::size_t i = 0; i < common; ++i)
        if (left[i] != right[i])
            return static_cast<int>(left[i]) - static_cast<int>(right[i]);
    return static_cast<int>(left.size()) - static_cast<int>(right.size());
}

} // namespace Velk
