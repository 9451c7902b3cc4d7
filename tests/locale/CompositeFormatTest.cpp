/*
 * Checks that CompositeFormat::Format fills numbered placeholders and throws Engine::FormatFailure
 * when pattern and arguments do not fit. Both tests loop over their inputs and put the pattern in
 * the failure message, so a failing row can be told from its neighbours.
 */
#include "client/ui/locale/CompositeFormat.h"

#include "base/Failure.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Velk::CompositeFormat;
using Velk::FormatArgument;

TEST(CompositeFormat, FillsNumberedPlaceholdersWithAlignmentAndNumberFormats)
{
    struct Case
    {
        std::string pattern;
        std::vector<FormatArgument> arguments;
        std::string text;
    };
    // Alignment counts characters, not bytes: "{0,4}" pads 字, three bytes in UTF-8, with three
    // spaces on the left, and -4 puts them on the right. A number format on a text argument is
    // ignored, as the D3 row that gives "text" shows.
    const std::vector<Case> cases{
        {"{0}得分{1}", {std::string("甲"), std::int64_t{12}}, "甲得分12"},
        {"{1}{0}{1}", {std::string("a"), std::string("b")}, "bab"},
        {"[{0,4}][{0,-4}]", {std::string("字")}, "[   字][字   ]"},
        {"{0:D3} {1:D2} {2:d}", {std::int64_t{7}, std::int64_t{-5}, std::int64_t{42}}, "007 -05 42"},
        {"{0:F2} {0:F0} {1:F1}", {2.3456, std::int64_t{3}}, "2.35 2 3.0"},
        {"{0:N0} {1:N2}", {std::int64_t{1234567}, -9876.5}, "1,234,567 -9,876.50"},
        {"{0:X} {0:x4}", {std::int64_t{255}}, "FF 00ff"},
        {"{0} {1}", {0.1, 1e21}, "0.1 1e+21"},
        {"{{0}} {0}", {std::string("x")}, "{0} x"},
        {"{0:D3}", {std::string("text")}, "text"},
        {"no placeholders", {std::int64_t{1}}, "no placeholders"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompositeFormat::Format(c.pattern, c.arguments), c.text) << c.pattern;
}

TEST(CompositeFormat, APatternThatDoesNotSuitItsArgumentsFailsNamingIt)
{
    // One argument is passed, so "{1}" is already out of range.
    for (const std::string pattern : {"{1}", "{0", "0}", "{}", "{a}", "{0,x}", "{-1}"})
    {
        try
        {
            CompositeFormat::Format(pattern, {std::int64_t{1}});
            ADD_FAILURE() << pattern << " did not fail";
        }
        catch (const Engine::FormatFailure& failure)
        {
            EXPECT_NE(failure.FullText().find("'" + pattern + "'"), std::string::npos) << failure.FullText();
        }
    }
}

} // namespace
