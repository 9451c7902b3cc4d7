/*
 * Tests which font file a name leads to in a language, and how long that choice holds. Font files
 * are written first, then script lookups run and the name of the found font tells which file won.
 * The UI and chat lookups share their remembered results, so a file has to exist before its name
 * is first asked for.
 */
#include "LocaleFixture.h"

#include <string>
#include <vector>

namespace
{
using Testing::LocaleFixture;

class LocaleFonts : public LocaleFixture
{
protected:
    std::string FontName(const std::string& call) { return Eval("(" + call + " or {name = 'none'}).name"); }
};

TEST_F(LocaleFonts, EachLanguageLooksForItsOwnFileThenTheBaseFile)
{
    // The gaps matter: without Title_cn, zh-cn falls back to Title, and with neither Chat_th nor
    // Chat, the chat lookup for th ends at Chat_cn.
    for (const char* stem : {"Title_tw2", "Title", "Body", "Head_cn", "Menu_vi", "Menu", "Chat_cn"})
        WriteFont(stem);
    struct Case
    {
        std::string language;
        std::string call;
        std::string font;
    };
    const std::vector<Case> cases{
        {"zh-tw", "Velk.Locale.GetMultiUIFont('Title')", "Title_tw2"},
        {"zh-tw", "Velk.Locale.GetMultiUIFont('Body')", "Body"},
        {"zh-cn", "Velk.Locale.GetMultiUIFont('Title')", "Title"},
        {"zh-cn", "Velk.Locale.GetMultiUIFont('Head')", "Head_cn"},
        {"vi", "Velk.Locale.GetMultiUIFont('Menu')", "Menu_vi"},
        {"en", "Velk.Locale.GetMultiUIFont('Menu')", "Menu"},
        {"en", "Velk.Locale.GetMultiUIFont('Missing')", "none"},
        {"en", "Velk.Locale.GetChatMultiUIFont('Chat', 'th')", "Chat_cn"},
        {"en", "Velk.Locale.GetChatMultiUIFont('Title', 'zh-tw')", "Title_tw2"},
        {"en", "Velk.Locale.GetChatMultiUIFont('Nothing', 'ko')", "none"},
    };
    for (const Case& c : cases)
    {
        Lua("Velk.Locale.language = '" + c.language + "'");
        EXPECT_EQ(FontName(c.call), c.font) << c.language << ": " << c.call;
    }
}

TEST_F(LocaleFonts, AFontOnceLookedForStaysChosenMissesIncludedAndBothLookupsShareIt)
{
    WriteFont("Chat_cn");
    Lua("Velk.Locale.language = 'th'");
    EXPECT_EQ(FontName("Velk.Locale.GetMultiUIFont('Late')"), "none");
    EXPECT_EQ(FontName("Velk.Locale.GetChatMultiUIFont('Chat', 'th')"), "Chat_cn");
    // Both files now suit th, yet the lookups below keep the earlier miss for Late and Chat_cn for
    // Chat.
    WriteFont("Late_th");
    WriteFont("Chat_th");
    EXPECT_EQ(FontName("Velk.Locale.GetMultiUIFont('Late')"), "none");
    EXPECT_EQ(FontName("Velk.Locale.GetMultiUIFont('Chat')"), "Chat_cn");
    EXPECT_EQ(Eval("Velk.Locale.GetMultiUIFont('Chat') == Velk.Locale.GetChatMultiUIFont('Chat', 'th')"), "true");
}

} // namespace
