/*
 * Checks which form of an overloaded member a Lua call reaches, and what the error says when none
 * fits. Calls are built as text and run through Eval or ErrorOf; Pick and Which answer with a word
 * that names the chosen form, so comparing that word is enough to see the choice.
 */
#include "BoundFixture.h"

namespace
{
using OverloadTest = Testing::BoundFixture;

TEST_F(OverloadTest, TheFirstDeclaredSignatureOfTheArgumentCountWhoseTypesMatchIsCalled)
{
    Testing::Twig twig("twig");
    Testing::Stone stone;
    // Pushed through a base pointer, yet the table below expects "leaf" for it: the choice goes by
    // the object itself, not by the pointer's type.
    state.Set("twig", static_cast<Testing::Node*>(&twig));
    state.Set("stone", &stone);
    Run("style = Test.Style()");

    struct Case
    {
        const char* arguments;
        const char* chosen;
    };
    // Whether a number is integral decides, not how it is written: 1.0 still picks "int", and 1.5
    // moves on to "float". With two arguments one fraction is enough, so 1, 2.5 fails int,int and
    // lands on float,float.
    for (const Case& c : {
             Case{"1", "int"},
             Case{"1.0", "int"},
             Case{"1.5", "float"},
             Case{"'text'", "string"},
             Case{"nil", "string"}, // nil fits the first parameter that is not a plain value
             Case{"true", "bool"},
             Case{"leaf", "leaf"},
             Case{"twig", "leaf"},
             Case{"node", "node"},
             Case{"{ 1, 2 }", "list"},
             Case{"function() end", "callback"},
             Case{"1, 2", "int,int"},
             Case{"1, 2.5", "float,float"},
             Case{"1.5, 2", "float,float"},
             Case{"'a', 1", "string,int"},
             Case{"style, 1", "style,int"},
         })
    {
        EXPECT_EQ(Eval(std::string("Test.Picker.Pick(") + c.arguments + ")"), c.chosen) << c.arguments;
    }

    // These fail either by count, as with none or three arguments, or by type: 'a', 1.5 has a form
    // of two arguments starting with a string, but its second wants an integer.
    for (const char* arguments : {"", "stone", "io.stdout", "1, 2, 3", "'a', 1.5", "style, 'x'"})
    {
        const std::string error = ErrorOf(std::string("Test.Picker.Pick(") + arguments + ")");
        EXPECT_NE(error.find("No matched override function to call"), std::string::npos) << arguments << ": " << error;
    }
}

TEST_F(OverloadTest, AnInstanceMethodCountsTheObjectAmongItsArguments)
{
    EXPECT_EQ(Eval("node:Which(1)"), "one");
    EXPECT_EQ(Eval("node:Which(1, 2)"), "two");
    EXPECT_NE(ErrorOf("node:Which()").find("No matched override function to call"), std::string::npos);
    // The nil stands in the place of self, so the count still fits a form and the call fails on
    // the missing object, not on the choice of form.
    EXPECT_NE(ErrorOf("node.Which(nil, 1)").find("expect self, but get null"), std::string::npos);
}

} // namespace

namespace
{
// What a call that fits no form says, after the text that scripts may match: the arguments given, and for each
// form the argument that does not fit with what it wants, or how many arguments it takes.
TEST_F(OverloadTest, AFailedCallTellsWhichArgumentDoesNotFitEachForm)
{
    Testing::Stone stone;
    state.Set("stone", &stone);
    struct Case
    {
        const char* call;
        // Pieces that must all appear in the one message, in any order.
        std::vector<std::string> says;
    };
    // Argument numbers leave out self, so 'x' in node:Which('x') is #1. A fraction is reported as
    // number where integer is wanted, and a form with another argument count states its count
    // instead of a mismatch.
    const std::vector<Case> cases = {
        {"node:Which('x')",
         {"No matched override function to call: Test.Node:Which(string) fits none of its forms: ",
          "Which(integer): argument #1 wants integer, got string", "Which(integer, integer) takes 2 arguments"}},
        {"node:Which(1.5, 2)", {"Which(integer, integer): argument #1 wants integer, got number"}},
        {"Test.Picker.Pick('a', 1.5)",
         {"No matched override function to call: Test.Picker.Pick(string, number)",
          "Pick(string, integer): argument #2 wants integer, got number",
          "Pick(number, number): argument #1 wants number, got string", "Pick(integer) takes 1 argument"}},
        {"Test.Picker.Pick(stone)",
         {"Pick(Test.Leaf): argument #1 wants Test.Leaf, got Test.Stone",
          "Pick(function): argument #1 wants function, got Test.Stone"}},
        {"Test.Picker.Pick()", {"Test.Picker.Pick() fits none of its forms: Pick(integer) takes 1 argument"}},
        {"Test.Counter('five')",
         {"New object failed. Test.Counter(string) fits none of its forms: Test.Counter() takes 0 arguments",
          "Test.Counter(integer): argument #1 wants integer, got string",
          "Test.Counter(integer, string) takes 2 arguments"}},
        // A member of one form names the argument through its own check.
        {"Test.Values.MakeCounter('x')", {"bad argument #1 to 'MakeCounter' (number expected, got string)"}},
    };
    for (const Case& c : cases)
    {
        const std::string error = ErrorOf(c.call);
        for (const std::string& part : c.says)
            EXPECT_NE(error.find(part), std::string::npos) << c.call << "\n  " << error << "\n  lacks: " << part;
    }
    // rfind from position 0 can match only at the very start, so this also shows that no chunk
    // name or line number precedes the text.
    EXPECT_EQ(ErrorOf("node:Which('x')").rfind("No matched override function to call", 0), 0u) << "it comes first";
}

} // namespace
