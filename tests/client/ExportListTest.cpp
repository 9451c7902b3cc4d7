#include "ClientFixture.h"
#include "client/bindings/BindCustom.h"
#include "exports/EngineBindings.h"
#include "exports/UiBindings.h"
#include "lua/ClassRegistry.h"
#include "lua/State.h"
#include "lua/TopGuard.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace
{
using Engine::Lua::ClassInfo;

constexpr const char* kEnum = "<enum>";
constexpr const char* kComponent = "Engine.Component";

/// One row of the export list: where the class sits, what its instance table links to (empty: no registered
/// ancestor; kEnum: a table of named values), whether its class table constructs, and members that scripts rely on.
struct Row
{
    int number;
    const char* path;
    const char* parent;
    bool constructible;
    std::vector<const char*> members;
};

const std::vector<Row> kRows = {
    {1, "AttributionTracker", kComponent, false, {"Init", "StartTracking", "LogEvent", "customerUserId"}},
    {2,
     "CueSheetManager",
     kComponent,
     false,
     {"AddCueSheet", "PlayOneShot", "masterVolume", "SetBeatSyncCallback", "SetCategoryVolume"}},
    {3, "CueSource", kComponent, false, {"Play", "Stop", "volume", "FadeOut", "PlayDelayed", "beat"}},
    {4, "Velk.External.VelkSDK", "", true, {"Login", "Purchase", "GetServerList", "onLoginSuccess"}},
    {5, "Velk.External.VelkSDK.Server", "", true, {"id", "regionId", "onlineStatus"}},
    {6, "Velk.External.VelkSDKUtil", "", false, {"GetPackageName", "logCallback", "Call", "CallStatic"}},
    {7, "Velk.FileHelper", "", false, {"ReadBytes", "WriteString", "PathCopy", "PathMove"}},
    {8, "Velk.LanguageLocation", "", false, {"kr", "sea", "cn", "tw", "eu"}},
    {9, "Velk.Language", "", false, {"Afrikaans", "Zulu"}},
    {10, "Velk.Locale", "", false, {"language", "location", "onLocalized"}},
    {11, "Velk.RTUnit", "", false, {"tex", "texSize", "camera", "actorPos"}},
    {12, "Velk.RenderTextureMngr", "", false, {"Init", "Fini", "CreateRTUnit", "DestroyRTUnit"}},
    {13, "TweenExtension.TweenSet", "", true, {"Add", "Play", "Restart"}},
    {14, "TweenExtension.TweenSetDictionary", "", true, {"Add", "ContainsKey", "TryGetValue"}},
    {15, "SceneObjectUtil", "", true, {"AddChildComponent", "AddChildsComponent", "AddChild", "AddChilds"}},
    {16, "Velk.LayerUtil", "", true, {"SetLayer", "SetUIInvisibleAll", "SetUIInvisible", "IsUIInvisible"}},
    {17, "NumText", kComponent, false, {"NumValue", "spacing"}},
    {18, "NumText.AlignType", kEnum, false, {"centre", "left", "right"}},
    {19, "UIState", kComponent, false, {"SetState", "currentStateName"}},
    {20, "Velk.Tween", kComponent, false, {"From", "To", "FromTo"}},
    {21, "Velk.Tween.Ease", kEnum, false, {"None", "BounceOut", "ElasticOut"}},
    {22, "Velk.Tween.Type", kEnum, false, {"X", "AlphaAll", "Text"}},
    {23, "Velk.TxtScroll", kComponent, false, {"StartScroll"}},
    {24, "Velk.UI3DPos", kComponent, false, {"model", "pos", "rot", "scale"}},
    {25, "UIButton", "Engine.UI.Button", false, {"OnClick", "OnLongClick", "SetLongPressAsIntervalMode"}},
    {26, "Velk.UICellTrigger", kComponent, false, {"OnPointerClick", "OnDrag"}},
    {27, "UIClip", kComponent, false, {"Play", "SetLang"}},
    {28, "Velk.UIScroller", kComponent, false, {"onValueChanged", "disableScroll", "normalizedPosition"}},
    {29, "Velk.UITableView", "Velk.UIScroller", false, {"AddData", "onCellInit", "onCellClick"}},
    {30, "Velk.UICurveTableView", "Velk.UITableView", false, {"AddData", "normalizedPosition"}},
    {31, "UIEventListener", "Engine.EventSystems.EventTrigger", false, {"Get", "onPointerClick", "onDestroy"}},
    {32, "Velk.UIGradient", "Engine.UI.BaseMeshEffect", false, {"topColor", "bottomColor", "Refresh"}},
    {33, "UIGray", kComponent, false, {"SetGray", "isGray", "defaultGrayMaterial"}},
    {34, "UIHpbar", kComponent, false, {"Init", "SetValue"}},
    {35, "Velk.UIImage", "Engine.UI.Image", false, {"atlas", "spriteName", "sprite"}},
    {36, "UIModel", kComponent, false, {"Refresh", "PlayAnimAction"}},
    {37, "Model", "", true, {"Set", "bodyName"}},
    {38, "UIPickView", kComponent, false, {"AddData", "onCellInit", "onSnapCompleted", "onCellClick"}},
    {39, "UIPickViewCellTrigger", kComponent, false, {"OnPointerClick"}},
    {40, "Velk.UIProgressBar", kComponent, false, {"Init", "SetValue", "max", "curValue", "isDir"}},
    // Sits beside the toggle group that it drives rather than being one.
    {41, "UIRadioGroup", kComponent, false, {"DoChange", "selectIndex", "enterHandler"}},
    {42, "Velk.UIRect", "Engine.UI.Graphic", false, {"raycastTarget", "color"}},
    {43, "Velk.UIRichText", kComponent, false, {"text", "maxWidth", "AddClickListener", "BeginFunctionMode"}},
    {44, "Velk.UIScrollView", kComponent, false, {"AddData", "onInit", "onPageChange"}},
    {45, "Velk.UIScrollViewCell", "Velk.UICellTrigger", false, {"dataIndex", "identifier", "OnPointerClick"}},
    {46, "Velk.UITabButton", "Engine.UI.Toggle", false, {"OnPointerDown", "soundname"}},
    {47, "Velk.UITableViewCellTrigger", kComponent, false, {"OnPointerClick", "OnPointerDown", "OnPointerUp"}},
    {48, "Velk.UITableViewCell", "Velk.UITableViewCellTrigger", false, {"identifier", "tweens", "OnPointerUp"}},
    {49, "Velk.UIToggleButton", "Engine.UI.Toggle", false, {"OnPointerDown", "soundname"}},
    {50, "Velk.UIUnderline", kComponent, false, {"CreateUnderline", "color"}},
    {51, "Velk.VelkEventListener", "Engine.EventSystems.EventTrigger", false, {"Get", "onClick", "onClickBaseEvent"}},
    {52, "Velk.UIAtlas", kComponent, false, {"GetSprite", "sprites"}},
    {53, "Velk.UIContext", "", false, {"Get", "TryGet", "Set", "Remove", "Contains"}},
    {54, "Velk.UIFont", kComponent, false, {"replacement"}},
    // An engine object that only a view root makes.
    {55, "Velk.UIScriptableView", "Engine.Object", false, {"SetButtonMode", "Initialize", "GetComponents"}},
    {56, "Velk.UIStyle", "", true, {"Get", "popup"}},
    {57, "Velk.UIViewRoot", kComponent, false, {"Open", "Close", "CloseAll"}},
    {58, "Velk.UIViewStack", kComponent, false, {"Push", "Clear", "onValueChanged", "selectedValue"}},
    {59, "Velk.Assets", "", false, {"Initialize", "LoadBytes", "inited"}},
    {60, "Velk.Assets.ResourceLocation", kEnum, false, {"Local", "HotUpdate", "PkgUpdate"}},
    {61, "Velk.AssetsFileAsync", "", false, {"Init", "Clear", "PushLoad", "UpdateLoad", "processMax"}},
    {62, "Velk.Disposable", "", false, {"Dispose"}},
    {63, "Velk.SceneObjectPool", "Velk.Disposable", true, {"BorrowObject", "ReturnObject", "Dispose"}},
    {64, "Velk.SceneHelper", "", false, {"GetActiveScene", "LoadScene", "LoadSceneAsync", "IsSceneLoaded"}},
    {65, "Velk.Scheduler", "", false, {"Update", "Timeout", "Interval", "RemoveAll", "Remove"}},
    {66, "Velk.Scheduler.Proxy", "", false, {"Timeout", "RemoveAll", "Get", "Release"}},
    {67, "VelkHelper", "", false, {"version", "onReload", "onBackButtonPressed"}},
    {68, "Velk.TimeHelper", "", false, {"Sync", "now", "timestamp"}},
    {69, "UVScroller", kComponent, false, {"Simulate", "speedX"}},
    {70, "ImageEffects.MP_Blizzard", kComponent, false, {"DirectionX"}},
    {71, "ImageEffects.MP_Rain", kComponent, false, {"Intensity", "Speed"}},
    {72, "AutoInput", "", true, {"AutoClick", "PassClick"}},
    {73, "CaptureScreenUtil", kComponent, false, {"CaptureScreenshot", "GetScreenshotPath"}},
    {74, "ColorManager", "", true, {"SetOutLineColor", "SetImageColor"}},
    {75, "CueSheetHelper", "", false, {"AddCueSheetAsync"}},
    {76, "DateUtil", "", false, {"DaysInMonth"}},
    {77, "PkgCollector", "", true, {"Collect", "Clear"}},
    {78, "GetUrlContent", "", true, {"GetWebRequest"}},
    {79, "LaunchMusic", kComponent, false, {"PlayMusic", "StopMusic"}},
    {80, "ResolutionManager", "", true, {"SetResolution", "protoWidth"}},
    {81, "NotificationManager", kComponent, false, {"Init", "Instance"}},
    {82, "BaseTransition", "", true, {"InitializeTransition", "TransitionComplete"}},
    {83, "PlotGraphicsBlit", kComponent, false, {"isBegin", "Texture", "Mat"}},
    {84, "ShakeEffect", kComponent, false, {"Shake"}},
    {85, "UIGuideAnim", kComponent, false, {"PlayGuideAnim", "StopGuideAnim"}},
    {86, "UINewbiesGuide", kComponent, false, {"SetGuideRect", "SetRect"}},
    {87, "VideoManager", "", true, {"PlayVideo", "FinishVideo", "overFunc"}},
    {88, "ImageEffects.DownsampleBlur", kComponent, false, {"downsample", "blurSize", "blurIterations"}},
    {89, "ImageEffects.RadialBlurOptimized", kComponent, false, {"downsample", "OnRenderImage"}},
    {90, "ListInt", "", true, {"Add", "Sort", "FindIndex", "getItem", "Capacity", "Count"}},
    {91, "DictIntStr", "", true, {"Add", "TryGetValue", "Keys", "Values"}},
    {92, "String", "", true, {"Split", "Substring", "IsNullOrEmpty", "Join", "Empty"}},
};

/// The export list run one action at a time on a state of its own, after the engine's and the toolkit's lists,
/// so that each row can be matched with the action that registered it.
class ExportList : public Testing::ClientFixture
{
protected:
    ExportList()
    {
        for (const auto& list : {Engine::Exports::EngineBindList(), Engine::Exports::UiBindList()})
            for (const auto& action : list)
                action(state);
    }

    bool HasPath(const char* path)
    {
        Engine::Lua::TopGuard guard(state.L());
        return state.PushGlobal(path) == LUA_TTABLE;
    }

    const ClassInfo* ClassAt(const char* path)
    {
        Engine::Lua::TopGuard guard(state.L());
        state.PushGlobal(path);
        return state.Classes().ClassOfTable(state.L(), lua_gettop(state.L()));
    }

    /// Whether calling the class table gets past the refusal of classes that scripts cannot make (the call may
    /// still fail for want of arguments).
    bool Constructs(const char* path)
    {
        lua_State* L = state.L();
        Engine::Lua::TopGuard guard(L);
        state.PushGlobal(path);
        if (lua_pcall(L, 0, 1, 0) == LUA_OK)
            return true;
        const char* message = lua_tostring(L, -1);
        return !message || std::string(message).find("Can't new this object") == std::string::npos;
    }

    /// Whether `name` is a field of the table at `reference` or, for instance tables, of one up its parent chain.
    bool RawHas(int reference, const char* name, bool followParents)
    {
        lua_State* L = state.L();
        if (reference == LUA_NOREF)
            return false;
        Engine::Lua::TopGuard guard(L);
        lua_rawgeti(L, LUA_REGISTRYINDEX, reference);
        for (int depth = 0; depth < 32 && lua_istable(L, -1); ++depth)
        {
            lua_pushstring(L, name);
            if (lua_rawget(L, -2) != LUA_TNIL)
                return true;
            lua_pop(L, 1);
            if (!followParents)
                return false;
            lua_pushliteral(L, "__parent");
            lua_rawget(L, -2);
            lua_remove(L, -2);
        }
        return false;
    }

    bool Answers(const char* path, const ClassInfo* info, const char* name)
    {
        if (!info)
        {
            Engine::Lua::TopGuard guard(state.L());
            state.PushGlobal(path);
            lua_pushstring(state.L(), name);
            return lua_rawget(state.L(), -2) != LUA_TNIL;
        }
        return RawHas(info->classTable, name, false) || RawHas(info->classMeta, name, false) ||
               RawHas(info->instanceTable, name, true);
    }

    Engine::Lua::State state;
};

TEST_F(ExportList, EveryRowInOrderWithItsParentConstructorAndMembers)
{
    const auto actions = BindCustom::GetBindList();
    ASSERT_EQ(actions.size(), kRows.size());
    for (std::size_t i = 0; i < actions.size(); ++i)
    {
        const Row& row = kRows[i];
        SCOPED_TRACE(std::to_string(row.number) + " " + row.path);
        EXPECT_FALSE(HasPath(row.path)) << "registered before its own action";
        actions[i](state);
        ASSERT_TRUE(HasPath(row.path));

        const ClassInfo* info = ClassAt(row.path);
        if (row.parent == kEnum)
            EXPECT_EQ(info, nullptr) << "an enum is a table of values, not a class";
        else
        {
            ASSERT_NE(info, nullptr) << "no class table";
            EXPECT_EQ(info->parent ? info->parent->DisplayName() : "", row.parent);
            EXPECT_EQ(Constructs(row.path), row.constructible);
        }
        for (const char* member : row.members)
            EXPECT_TRUE(Answers(row.path, info, member)) << member;
    }
}

class ExportedClasses : public Testing::ClientFixture
{
protected:
    ExportedClasses() { StartScripts(); }
};

// Without Java the activity calls do nothing, but their argument lists are still checked.
TEST_F(ExportedClasses, JavaCallsTakeTheirArgumentsAsAListOfPlainValues)
{
    EXPECT_EQ(ErrorOf("Velk.External.VelkSDKUtil.Call('show', {1, 2.5, 'text', true})"), "<no error>");
    EXPECT_EQ(ErrorOf("Velk.External.VelkSDKUtil.CallStatic('show')"), "<no error>");
    EXPECT_THAT(ErrorOf("Velk.External.VelkSDKUtil.Call('show', {1, function() end})"),
                testing::HasSubstr("argument 2 is a function"));
}

TEST_F(ExportedClasses, AnswerScriptsAsTheirRowsSay)
{
    EXPECT_EQ(Eval("Velk.Tween.Ease.BounceOut"), "5");
    EXPECT_EQ(Eval("Velk.Assets.ResourceLocation.PkgUpdate"), "2");
    EXPECT_THAT(ErrorOf("Velk.UIContext()"), testing::HasSubstr("Can't new this object"));
    EXPECT_THAT(ErrorOf("UIButton()"), testing::HasSubstr("Can't new this object"));
    EXPECT_EQ(Eval("Velk.SceneObjectPool('pool') ~= nil"), "true");
    EXPECT_EQ(Eval("String('abc')"), "abc");
    EXPECT_EQ(Eval("AutoInput() ~= nil"), "true");
    EXPECT_THAT(ErrorOf("local _ = Engine.SceneObject('list'):AddComponent(Velk.UITableView).onCellClick"),
                testing::HasSubstr("onCellClick is write only"));
}

// Without Java the tracker accepts every call and keeps what scripts set, so that a build without the SDK runs
// the same scripts.
TEST_F(ExportedClasses, AttributionTrackerWorksWithoutItsSdk)
{
    Lua("AttributionTracker.Init('key', 'app')\nAttributionTracker.StartTracking()\n"
        "AttributionTracker.LogEvent('purchase', {price = '0.99', currency = 'EUR'})\n"
        "AttributionTracker.customerUserId = 'player-7'\nAttributionTracker.StopTracking(true)");
    EXPECT_EQ(Eval("AttributionTracker.customerUserId"), "player-7");
    EXPECT_EQ(Eval("AttributionTracker.IsTrackingStopped()"), "true");
    EXPECT_EQ(Eval("AttributionTracker.GetAttributionId()"), "");
    EXPECT_NE(ErrorOf("AttributionTracker.LogEvent('purchase', 5)"), "<no error>");
}

} // namespace
