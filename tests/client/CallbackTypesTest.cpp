/*
 * Tests how Lua functions become typed host callbacks, in event fields and in method parameters.
 * Two tables list the fields and the calls, and the tests run over them to check what is accepted,
 * what is refused and with which message. A Lua function is tied to the callback type it was first
 * adapted to, which lets the tests tell types apart and lets a callback be removed later by
 * handing in the same function. The last tests run real callbacks and check their arguments, their
 * results and their order.
 */
#include "ClientFixture.h"
#include "base/Log.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <string>
#include <vector>

using testing::HasSubstr;

namespace
{

/// An event field of one of our classes and the callback type it holds (a number per distinct type, so that
/// two rows with the same number share one type). `target` is Lua that yields the object or class table.
struct FieldRow
{
    int type;
    const char* target;
    const char* field;
};

// Rows with the same number stand together, because one test compares each row with the next:
// neighbours with equal numbers must share a function and others must refuse it. A new row belongs
// beside the rows of its type, or that sharing goes untested.
const std::vector<FieldRow> kFields = {
    {2, "Velk.External.VelkSDK", "onLoginError"},
    {2, "Velk.External.VelkSDK", "onSMSPayError"},
    {3, "Velk.External.VelkSDK", "onGetServerList"},
    {4, "Velk.External.VelkSDK", "onInitServer"},
    {5, "Velk.External.VelkSDK", "onLoginSuccess"},
    {6, "Velk.External.VelkSDK", "onPurchaseComplete"},
    {7, "Velk.External.VelkSDK", "onPurchaseError"},
    {8, "Velk.External.VelkSDK", "onPurchaseSuccess"},
    {9, "Velk.External.VelkSDK", "onReceiveUnhandledMessage"},
    {10, "Velk.External.VelkSDK", "onSMSPaySuccess"},
    {11, "Velk.External.VelkSDK", "onLogout"},
    {11, "Velk.External.VelkSDK", "onSMSPayCancel"},
    {11, "Velk.External.VelkSDK", "onWebClose"},
    {12, "Velk.External.VelkSDKUtil", "logCallback"},
    {13, "Velk.Locale", "onLocalized"},
    {14, "probe(Velk.VelkEventListener)", "onClickBaseEvent"},
    {15, "probe(Velk.VelkEventListener)", "onPress"},
    {15, "probe(Velk.VelkEventListener)", "onSelect"},
    {16, "probe(Velk.VelkEventListener)", "onScroll"},
    {17, "probe(Velk.VelkEventListener)", "onDrop"},
    {18, "probe(Velk.VelkEventListener)", "onDrag"},
    {19, "probe(Velk.VelkEventListener)", "onClick"},
    {19, "probe(Velk.VelkEventListener)", "onDoubleClick"},
    {19, "probe(Velk.VelkEventListener)", "onDragOver"},
    {19, "probe(Velk.VelkEventListener)", "onDragOut"},
    {20, "probe(Velk.UIScroller)", "onValueChanged"},
    {21, "probe(Velk.UIScrollView)", "onInit"},
    {22, "probe(Velk.UIScrollView)", "onPageChange"},
    {23, "probe(Velk.UIScrollView)", "onPageDragPress"},
    {24, "probe(Velk.UIScrollView)", "onSelected"},
    {24, "probe(Velk.UIScrollView)", "onDeselected"},
    {25, "probe(Velk.UIScrollView)", "onSelectionChanged"},
    {26, "probe(Velk.UIScrollView)", "onClick"},
    {26, "probe(Velk.UIScrollView)", "onPress"},
    {26, "probe(Velk.UIScrollView)", "onLongPress"},
    {27, "probe(Velk.UITableView)", "onCellInit"},
    {27, "probe(Velk.UITableView)", "onCellShown"},
    {27, "probe(Velk.UITableView)", "onCellStateChanged"},
    {28, "probe(Velk.UITableView)", "onCellClick"},
    {28, "probe(Velk.UITableView)", "onCellPress"},
    {28, "probe(Velk.UITableView)", "onCellDelayPress"},
    {28, "probe(Velk.UITableView)", "onCellLongPress"},
    {29, "probe(Velk.UITableView)", "onSelected"},
    {29, "probe(Velk.UITableView)", "onDeselected"},
    {30, "probe(Velk.UITableView)", "onSelectionChanged"},
    {31, "probe(Velk.UITableView)", "onSnapCompleted"},
    {32, "VelkHelper", "onScreenSizeChanged"},
    {33, "VelkHelper", "onAppQuit"},
    {33, "VelkHelper", "onReload"},
    {33, "probe(UIEventListener)", "onDestroy"},
    {34, "probe(UIButton)", "OnCancelLongClick"},
    {35, "probe(UIButton)", "OnClick"},
    {35, "probe(UIButton)", "OnLongClick"},
    {35, "probe(UIButton)", "OnLongClickInterval"},
    {36, "probe(UIEventListener)", "onBeginDrag"},
    {36, "probe(UIEventListener)", "onDrag"},
    {36, "probe(UIEventListener)", "onDrop"},
    {36, "probe(UIEventListener)", "onEndDrag"},
    {36, "probe(UIEventListener)", "onInitializePotentialDrag"},
    {36, "probe(UIEventListener)", "onPointerClick"},
    {36, "probe(UIEventListener)", "onPointerDown"},
    {36, "probe(UIEventListener)", "onPointerEnter"},
    {36, "probe(UIEventListener)", "onPointerExit"},
    {36, "probe(UIEventListener)", "onPointerUp"},
    {36, "probe(UIEventListener)", "onScroll"},
    {36, "probe(UIEventListener)", "onPointerHold"},
    {37, "probe(UIPickView)", "onCellInit"},
    {38, "probe(UIPickView)", "onCellClick"},
    {39, "probe(UIPickView)", "onSnapCompleted"},
    {40, "probe(UIRadioGroup)", "enterHandler"},
    {41, "VelkHelper", "onAppPause"},
    {41, "VelkHelper", "onAppFocus"},
    {41, "VelkHelper", "onBackButtonPressed"},
    {42, "probe(Velk.UIViewStack)", "onValueChanged"},
};

// The tests look for this as a part of the message, so the text around it may differ from member
// to member.
constexpr const char* kNotADelegate = "expect valid Delegate";
// A member with several signatures tells a wrong value by finding none that takes it.
constexpr const char* kNoOverload = "No matched override function to call";

/// A method parameter of a callback type: `call` is Lua with "%s" at the callback's place; `refusal` is the
/// error that a value other than a function gets there.
struct ParameterRow
{
    int type;
    const char* call;
    // The default fits a member with a single signature; a row for an overloaded one has to name
    // the other message.
    const char* refusal = kNotADelegate;
};

// The other arguments have the kind that the call expects, so the refusal can only come from the
// value put in for "%s". SwitchAccount appears twice, once for each of its two callbacks, with a
// real function in the place of the other.
const std::vector<ParameterRow> kParameters = {
    {0, "CueSheetManager.SetBeatSyncCallback(%s)"},
    {1, "CueSheetManager.SetSequenceCallback(%s)"},
    {2, "Velk.External.VelkSDK.SwitchAccount(function() end, %s)"},
    {3, "Velk.External.VelkSDK.GetServerList(%s)"},
    {4, "Velk.External.VelkSDK.InitServer('1', %s)"},
    {5, "Velk.External.VelkSDK.SwitchAccount(%s, function() end)"},
    {11, "Velk.External.VelkSDK.Logout(%s)"},
    {33, "probe(ShakeEffect):Shake(1, %s)"},
    {35, "probe(UIButton):SetLongPressAsIntervalMode(0.5, %s)"},
    {42, "ListInt():ForEach(%s)"},
    {44, "Velk.Assets.LoadAssetAsync('UI/none.prefab', Engine.SceneObject, %s)"},
    {45, "Velk.AssetsFileAsync.PushLoad(false, 'none.awb', %s)"},
    {43, "Velk.SceneObjectPool('pool'):BorrowObject('UI/none.prefab', %s)", kNoOverload},
    {48, "ListInt():Sort(%s)", kNoOverload},
    {50, "ListInt():Exists(%s)"},
    {50, "ListInt():Find(%s)"},
    {50, "ListInt():FindAll(%s)"},
    {50, "ListInt():FindIndex(%s)", kNoOverload},
    {50, "ListInt():FindLast(%s)"},
    {50, "ListInt():FindLastIndex(%s)", kNoOverload},
    {50, "ListInt():RemoveAll(%s)"},
    {50, "ListInt():TrueForAll(%s)"},
    {33, "Velk.Scheduler.Interval(%s, 1)", kNoOverload},
    {33, "Velk.Scheduler.Update(%s)", kNoOverload},
    {33, "TweenExtension.TweenSet():Play(function() end, %s)"},
    {33, "TweenExtension.TweenSet():Restart(%s, function() end)"},
};

// Starts the scripts and gives them probe, which makes a new object with one component of the
// given class at each call. Two calls therefore yield two separate components, even for the same
// class.
class CallbackTypes : public Testing::ClientFixture
{
protected:
    CallbackTypes()
    {
        StartScripts();
        // Inactive, so that no component wakes up without the children its template would give it.
        Lua("function probe(class)\n"
            "  local object = Engine.SceneObject('probe') object:SetActive(false)\n"
            "  return object:AddComponent(class)\n"
            "end");
    }

    // Replaces the first "%s" only. The pattern must contain one, since otherwise find returns
    // npos and replace throws.
    static std::string Fill(const char* pattern, const std::string& value)
    {
        std::string text = pattern;
        text.replace(text.find("%s"), 2, value);
        return text;
    }
};

TEST_F(CallbackTypes, EveryEventFieldTakesAFunctionInEachFormAndIsWriteOnly)
{
    for (const FieldRow& row : kFields)
    {
        // Names the row in the output of a failing check, since all rows run through the same
        // lines.
        SCOPED_TRACE(std::string(row.target) + "." + row.field);
        // The script stores the object in the global "target" once and reaches the field through
        // it. Writing the probe expression out on each line would make a new object every time,
        // and the removal would not meet the function added before. In the format text, doubled
        // braces stand for the single braces of a Lua table.
        const std::string field = std::string("target.") + row.field;
        // Set, add, remove, remove one that was never added, clear.
        Lua(fmt::format("target = {1}\nlocal f = function() end\n{0} = f\n{0} = {{'+=', f}}\n{0} = {{'-=', f}}\n"
                        "{0} = {{'-=', function() end}}\n{0} = nil",
                        field, row.target));
        // The global "target" is still set from the chunk above. Assigning to a local forces a
        // read of the field, which must fail although writing to it works.
        EXPECT_THAT(ErrorOf("local _ = " + field), HasSubstr(std::string(row.field) + " is write only"));
        // The field was cleared just before, so the number is refused for what it is and not
        // because of a handler already there.
        EXPECT_THAT(ErrorOf(field + " = 5"), HasSubstr("expect valid Delegate"));
    }
}

// A function keeps the callback it was first adapted to, so handing it to a field of another type is a cast
// failure: that tells the fields' types apart, and neighbours of one type must accept it.
TEST_F(CallbackTypes, FieldsOfDifferentTypesRefuseAFunctionAdaptedToAnother)
{
    // Compares i + 1 with the size, because size() - 1 would wrap around to a huge number for an
    // empty table.
    for (std::size_t i = 0; i + 1 < kFields.size(); ++i)
    {
        const FieldRow& first = kFields[i];
        const FieldRow& second = kFields[i + 1];
        SCOPED_TRACE(std::string(first.field) + " then " + second.field);
        // Each round makes a new function, so the type it was adapted to in an earlier round
        // cannot carry over. Assigning it to the first field adapts it to that field's type.
        Lua(fmt::format("shared = function() end\nfirst = {}\nsecond = {}\nfirst.{} = shared", first.target,
                        second.target, first.field));
        // onLoginError and onSMSPayError both have type 2, so the second takes the function
        // without an error. onSMSPayError and onGetServerList have types 2 and 3, so there the
        // assignment must fail as an invalid cast.
        const std::string error = ErrorOf(std::string("second.") + second.field + " = shared");
        if (first.type == second.type)
            EXPECT_EQ(error, "<no error>");
        else
            EXPECT_THAT(error, HasSubstr("InvalidCast"));
        // Some targets are class tables that stay the same from round to round, so both fields are
        // cleared to leave no handler behind for the next one.
        Lua(fmt::format("first.{} = nil; second.{} = nil", first.field, second.field));
    }
}

TEST_F(CallbackTypes, EveryCallbackParameterRefusesAValueThatIsNoFunction)
{
    for (const ParameterRow& row : kParameters)
    {
        SCOPED_TRACE(row.call);
        // A number and a text are both tried, since each is an ordinary Lua value that some other
        // parameter might accept.
        EXPECT_THAT(ErrorOf(Fill(row.call, "5")), HasSubstr(row.refusal));
        EXPECT_THAT(ErrorOf(Fill(row.call, "'text'")), HasSubstr(row.refusal));
    }
}

TEST_F(CallbackTypes, FunctionsWithResultsAreCalledAndTheirResultsUsed)
{
    // b - a is negative when a is the larger, so larger values come first: 3, 1, 2 becomes 3, 2,
    // 1. ForEach then records that order.
    Lua("list = ListInt() list:Add(3) list:Add(1) list:Add(2)\n"
        "list:Sort(function(a, b) return b - a end)\n"
        "seen = {} list:ForEach(function(v) seen[#seen + 1] = v end)");
    EXPECT_EQ(Eval("table.concat(seen, ',')"), "3,2,1");
    // In the sorted list the 1 is last, at index 2 counted from 0.
    EXPECT_EQ(Eval("list:FindIndex(function(v) return v == 1 end)"), "2");
    EXPECT_EQ(Eval("list:TrueForAll(function(v) return v > 0 end)"), "true");
    // A comparison without a result must not pass for 0, which would mean "equal"; the sort fails
    // and says what it got instead.
    EXPECT_THAT(ErrorOf("list:Sort(function() end)"),
                HasSubstr("bad result of a script callback (integer expected, got no value)"));
}

TEST_F(CallbackTypes, ActionsHandedToTheSchedulerRunAndCanBeRemovedWithTheSameFunction)
{
    // The first function is handed over in the '+=' form, which counts as a plain function here.
    // The removed one would add 100, so a total of 1 shows both that it did not run and that the
    // kept one ran.
    Lua("hits = 0\nkept = function() hits = hits + 1 end\ndropped = function() hits = hits + 100 end\n"
        "Velk.Scheduler.Timeout({'+=', kept})\nVelk.Scheduler.Timeout(dropped)\nVelk.Scheduler.Remove(dropped)");
    // Three frames pass but the total stays at 1, so a timeout runs once and does not repeat.
    Frames(3);
    EXPECT_EQ(Eval("hits"), "1");
}

TEST_F(CallbackTypes, EventFieldsCallTheirFunctionsWithTheEventsArguments)
{
    Lua("logged = {}\n"
        "Velk.External.VelkSDKUtil.logCallback = function(text, stack, kind)\n"
        "  logged[#logged + 1] = text .. '|' .. stack .. '|' .. kind\n"
        "end");
    // The expectation comes first, because the log is watched and this error is meant.
    log.Expect("the disk is full");
    Engine::Log::Error("the disk is full");
    // The callback receives the text, an empty stack and the kind 0 for an error, which the script
    // joins with bars.
    EXPECT_EQ(Eval("table.concat(logged, ';')"), "the disk is full||0");

    // Added twice, the function runs twice an event; one removal takes one of them away.
    Lua("calls = 0\ncounted = function() calls = calls + 1 end\n"
        "Velk.External.VelkSDKUtil.logCallback = nil\n"
        "Velk.External.VelkSDKUtil.logCallback = {'+=', counted}\n"
        "Velk.External.VelkSDKUtil.logCallback = {'+=', counted}");
    // The function is in the list twice at this point, so this event counts 2. After one removal
    // the next event counts 1, which makes 3.
    log.Expect("first");
    Engine::Log::Error("first");
    Lua("Velk.External.VelkSDKUtil.logCallback = {'-=', counted}");
    log.Expect("second");
    Engine::Log::Error("second");
    EXPECT_EQ(Eval("calls"), "3");

    // The radio group keeps one handler, and still hears every function added to it.
    Lua("group = probe(UIRadioGroup)\nheard = {}\n"
        "tab = function(i) heard[#heard + 1] = 'tab' .. i end\n"
        "group.enterHandler = tab\n"
        "group.enterHandler = {'+=', function(i) heard[#heard + 1] = 'sound' .. i end}\n"
        "group.enterHandler = {'+=', tab}\n"
        "group:DoChange(1)\n"
        "group.enterHandler = {'-=', tab}\n"
        "group:DoChange(2)");
    // The list is tab, sound, tab for the first change. The removal takes the last tab, which
    // leaves tab, sound; had the first one gone, the second change would read "sound2 tab2".
    EXPECT_EQ(Eval("table.concat(heard, ' ')"), "tab1 sound1 tab1 tab2 sound2");
}

} // namespace
