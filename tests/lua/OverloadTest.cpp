#include "BoundFixture.h"

namespace
{
using OverloadTest = Testing::BoundFixture;

TEST_F(OverloadTest, TheFirstDeclaredSignatureOfTheArgumentCountWhoseTypesMatchIsCalled)
{
    Testing::Twig twig("twig");
    Testing::Stone stone;
    state.Set("twig", static_cast<Testing::Node*>(&twig));
    state.Set("stone", &stone);
    Run("style = Test.Style()");

    struct Case
    {
        const char* arguments;
        const char* chosen;
    };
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
    EXPECT_NE(ErrorOf("node.Which(nil, 1)").find("expect self, but get null"), std::string::npos);
}

} // namespace
