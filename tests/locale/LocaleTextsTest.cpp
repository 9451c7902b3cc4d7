/*
 * Exercises Velk.Locale from script: which languages an edition offers, how text tables are built
 * and read, and when a change tells its listeners. Lua sets up the state, Eval brings results back
 * as strings and ErrorOf gives the message of an expected error. The current language and the
 * table in use last from one statement to the next, so the rows of a step table depend on their
 * order, while those of a case table do not.
 */
#include "LocaleFixture.h"
#include "device/DeviceProfile.h"
#include "device/Preferences.h"

#include <string>
#include <vector>

namespace
{
using Testing::LocaleFixture;

class LocaleTexts : public LocaleFixture
{
};

TEST_F(LocaleTexts, EditionsOfferTheirLanguagesAndMapTheDeviceLanguage)
{
    struct Case
    {
        std::string location;
        std::string device;
        std::string offered;
        std::string chosen;
    };
    // A device language that the edition lacks falls back to one it has: German in th-en gives en,
    // English in kr gives ko, and ChineseTraditional in th-en gives zh-cn because zh-tw is not
    // offered there.
    const std::vector<Case> cases{
        {"th-en", "ChineseTraditional", "zh-cn,vi,th,id,en", "zh-cn"},
        {"th-en", "Chinese", "zh-cn,vi,th,id,en", "zh-cn"},
        {"th-en", "Thai", "zh-cn,vi,th,id,en", "th"},
        {"th-en", "Indonesian", "zh-cn,vi,th,id,en", "id"},
        {"th-en", "German", "zh-cn,vi,th,id,en", "en"},
        {"kr", "English", "ko", "ko"},
        {"world", "ChineseSimplified", "zh-cn,zh-tw,en,de,es,fr,it,pt,ru,tr", "zh-cn"},
        {"world", "ChineseTraditional", "zh-cn,zh-tw,en,de,es,fr,it,pt,ru,tr", "zh-tw"},
        {"world", "Turkish", "zh-cn,zh-tw,en,de,es,fr,it,pt,ru,tr", "tr"},
        {"world", "Vietnamese", "zh-cn,zh-tw,en,de,es,fr,it,pt,ru,tr", "en"},
        {"cn", "ChineseSimplified", "en", "en"},
        {"tw", "ChineseTraditional", "en", "en"},
        {"", "Korean", "en", "en"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.location + " on a device in " + c.device);
        Engine::DeviceProfile profile;
        profile.systemLanguage = c.device;
        Engine::DeviceProfile::Set(profile);
        const std::string location = "'" + c.location + "'";
        EXPECT_EQ(Joined("Velk.Locale.GetLocationLanguages(" + location + ")"), c.offered);
        EXPECT_EQ(Eval("Velk.Locale.GetSystemLanguage(" + location + ")"), c.chosen);
        EXPECT_EQ(Eval("Velk.Locale.IsCurLocationLanguage(" + location + ", '" + c.chosen + "')"), "true");
    }
    EXPECT_EQ(Eval("Velk.Locale.IsCurLocationLanguage('kr', 'en')"), "false");
}

TEST_F(LocaleTexts, ScriptsSeeTheCodesReadOnly)
{
    Lua(R"lua(
        local L, E = Velk.Language, Velk.LanguageLocation
        codes = table.concat({L.Afrikaans, L.ChineseSimplified, L.ChineseTraditional, L.Hebrew, L.Javanese,
                              L.Filipino, L.Punjabi, L.Zulu, E.kr, E.sea, E.cn, E.tw, E.eu}, " ")
    )lua");
    // Name and code can differ: Hebrew, Javanese and Filipino give iw, jw and tl rather than he,
    // jv and fil, and the locations sea and eu give th-en and world.
    EXPECT_EQ(Eval("codes"), "af zh-cn zh-tw iw jw tl ma zu kr th-en cn tw world");
    EXPECT_NE(ErrorOf("Velk.Language.English = 'xx'").find("read only"), std::string::npos);
    EXPECT_EQ(Eval("Velk.Locale.language"), "nil");
    EXPECT_EQ(Eval("Velk.Locale.location"), "nil");
}

TEST_F(LocaleTexts, TablesComeFromTextLinesAndRecordAssetsLaterEntriesWinning)
{
    // A line splits at its first "=", so 公式 maps to "a=b". A written \n becomes a line break in
    // keys and values alike, while a real carriage return stays in the value. The last line counts
    // although no newline ends it, and as the second entry for 开始 it wins.
    WriteResource("Lang/zh-tw.bytes", "开始=開始\n"
                                      "公式=a=b\n"
                                      "没有等号的行\n"
                                      "换行=第一行\\n第二行\r\n"
                                      "\n"
                                      "两行\\n文字=兩行\\n文字\n"
                                      "得分=得分{0:D3}/{1}\n"
                                      "开始=開始遊戲");
    WriteResource("Lang/buttons.lang.asset", R"({ "components": [ { "Velk.Localizable": { "strings": [
        { "key": "确定", "value": "確認" }, { "key": "确定", "value": "好" }, { "key": "取消", "value": "取消\\n吧" } ] } } ] })");
    // The two absent names in the list do not keep the other files from loading. The outer
    // parentheses in text drop the second result of gsub, the number of replacements.
    Lua(R"lua(
        Velk.Locale.Load("zh-tw", {"Lang/zh-tw", "Lang/missing", "Lang/buttons.lang.asset", "Lang/gone.lang.asset"})
        Velk.Locale.language = "zh-tw"
        function text(key, ...) return (Velk.Locale.GetText(key, ...):gsub("\r", "<CR>"):gsub("\n", "<LF>")) end
    )lua");
    struct Case
    {
        std::string call;
        std::string text;
    };
    // Spaces and tabs around a key are ignored, and a key without an entry stands as its own text.
    // Formatting needs arguments: 缺少{0}个{1} with 3 and 2.5 gives 缺少3个2.5, while 有{括号} alone keeps
    // its braces.
    const std::vector<Case> cases{
        {"text('开始')", "開始遊戲"},
        {"text('公式')", "a=b"},
        {"text('没有等号的行')", "没有等号的行"},
        {"text('换行')", "第一行<LF>第二行<CR>"},
        {"text('确定')", "好"},
        {"text('取消')", "取消<LF>吧"},
        {"text('  公式\\t')", "a=b"},
        {"text('两行\\n文字')", "兩行<LF>文字"},
        {"text('得分', 7, 'x')", "得分007/x"},
        {"text('缺少{0}个{1}', 3, 2.5)", "缺少3个2.5"},
        {"text('缺少')", "缺少"},
        {"text('有{括号}')", "有{括号}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Eval(c.call), c.text) << c.call;
    // The entry for 得分 also uses {1}, so one argument is too few.
    EXPECT_NE(ErrorOf("Velk.Locale.GetText('得分', 7)").find("FormatException: "), std::string::npos);
    EXPECT_NE(ErrorOf("Velk.Locale.GetText('{x}', 1)").find("FormatException: "), std::string::npos);
}

TEST_F(LocaleTexts, ALanguageChangeRaisesTheEventsOnceAndKeepsTheOldTableUntilItsOwnArrives)
{
    Lua(R"lua(
        raised = 0
        Velk.Locale.onLocalized = function() raised = raised + 1 end
        Velk.Locale.Set("en", {["开始"] = "Start"})
        Velk.Locale.language = "en"
        Velk.Locale.language = "en"
    )lua");
    EXPECT_EQ(Eval("raised"), "1");
    EXPECT_EQ(Eval("Velk.Locale.GetText('开始')"), "Start");
    EXPECT_EQ(Engine::Preferences::GetString("UILang"), "en");

    struct Step
    {
        std::string code;
        std::string raised;
        std::string text;
    };
    // A change of language raises the event, and so does a new table for the current language, but
    // not a table for another one. The vi table leaves the count at 1, th raises it to 2 with
    // Start still showing, and the th table raises it to 3. Loading vi from an absent file
    // replaces its old table with nothing, so the key shows.
    const std::vector<Step> steps{
        {"Velk.Locale.Set('vi', {['开始'] = 'Bắt đầu'})", "1", "Start"},
        {"Velk.Locale.language = 'th'", "2", "Start"},
        {"Velk.Locale.Set('th', {['开始'] = 'เริ่ม'})", "3", "เริ่ม"},
        {"Velk.Locale.language = 'vi'", "4", "Bắt đầu"},
        {"Velk.Locale.Load('vi', {'Lang/none'})", "5", "开始"},
        {"Velk.Locale.Set('vi', nil)", "6", "开始"},
        {"Velk.Locale.location = 'world'; Velk.Locale.location = 'world'", "6", "开始"},
    };
    for (const Step& step : steps)
    {
        Lua(step.code);
        EXPECT_EQ(Eval("raised"), step.raised) << step.code;
        EXPECT_EQ(Eval("Velk.Locale.GetText('开始')"), step.text) << step.code;
    }
    EXPECT_EQ(Engine::Preferences::GetString("UILang"), "vi");
    EXPECT_EQ(Engine::Preferences::GetString("UILocation"), "world");
    EXPECT_EQ(Eval("Velk.Locale.location"), "world");
}

TEST_F(LocaleTexts, AHandlerMayChangeTheLanguageAgainAndRemoveItself)
{
    // The handler removes itself before it sets de, so the event of that nested change does not
    // reach it and "Deutsch" is not recorded.
    Lua(R"lua(
        seen = {}
        Velk.Locale.Set("en", {k = "English"})
        Velk.Locale.Set("de", {k = "Deutsch"})
        local function follow()
            seen[#seen + 1] = Velk.Locale.GetText("k")
            if Velk.Locale.language == "en" then
                Velk.Locale.onLocalized = {"-=", follow}
                Velk.Locale.language = "de"
            end
        end
        Velk.Locale.onLocalized = {"+=", follow}
        Velk.Locale.language = "en"
    )lua");
    EXPECT_EQ(Eval("table.concat(seen, ' ')"), "English");
    EXPECT_EQ(Eval("Velk.Locale.language"), "de");
    EXPECT_EQ(Eval("Velk.Locale.GetText('k')"), "Deutsch");
    Lua("Velk.Locale.language = 'en'");
    EXPECT_EQ(Eval("table.concat(seen, ' ')"), "English") << "the handler took itself out";
    EXPECT_NE(ErrorOf("local x = Velk.Locale.onLocalized").find("write only"), std::string::npos);
}

} // namespace
