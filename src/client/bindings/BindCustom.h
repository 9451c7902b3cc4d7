#pragma once

#include "lua/RegistrationLists.h"

#include <vector>

/// The client's export list: one registration action per exported class, in the order that puts every base
/// before the classes derived from it. Every call returns the same actions.
class BindCustom
{
public:
    static std::vector<Engine::Lua::RegistrationLists::Action> GetBindList();
};

namespace Velk::Bindings
{
void BindAttribution(Engine::Lua::State& state);
void BindVelkSDK(Engine::Lua::State& state);
void BindVelkSDKServer(Engine::Lua::State& state);
void BindVelkSDKUtil(Engine::Lua::State& state);
void BindRTUnit(Engine::Lua::State& state);
void BindRenderTextureMngr(Engine::Lua::State& state);
void BindTweenSet(Engine::Lua::State& state);
void BindTweenSetDictionary(Engine::Lua::State& state);
void BindTween(Engine::Lua::State& state);
void BindTweenEase(Engine::Lua::State& state);
void BindTweenType(Engine::Lua::State& state);
void BindDisposable(Engine::Lua::State& state);
void BindScheduler(Engine::Lua::State& state);
void BindSchedulerProxy(Engine::Lua::State& state);
void BindVelkHelper(Engine::Lua::State& state);
void BindTimeHelper(Engine::Lua::State& state);
void BindFileHelper(Engine::Lua::State& state);
void BindAssets(Engine::Lua::State& state);
void BindResourceLocation(Engine::Lua::State& state);
void BindAssetsFileAsync(Engine::Lua::State& state);
void BindSceneObjectPool(Engine::Lua::State& state);
void BindSceneHelper(Engine::Lua::State& state);
void BindUIScroller(Engine::Lua::State& state);
void BindUITableView(Engine::Lua::State& state);
void BindUICurveTableView(Engine::Lua::State& state);
void BindUITableViewCellTrigger(Engine::Lua::State& state);
void BindUITableViewCell(Engine::Lua::State& state);
void BindUIPickView(Engine::Lua::State& state);
void BindUIPickViewCellTrigger(Engine::Lua::State& state);
void BindAutoInput(Engine::Lua::State& state);
void BindUITabButton(Engine::Lua::State& state);
void BindUICellTrigger(Engine::Lua::State& state);
void BindUIScrollView(Engine::Lua::State& state);
void BindUIScrollViewCell(Engine::Lua::State& state);
void BindUIToggleButton(Engine::Lua::State& state);
void BindUIRadioGroup(Engine::Lua::State& state);
void BindResolutionManager(Engine::Lua::State& state);
void BindCaptureScreenUtil(Engine::Lua::State& state);
void BindColorManager(Engine::Lua::State& state);
void BindCueSheetHelper(Engine::Lua::State& state);
void BindDateUtil(Engine::Lua::State& state);
void BindPkgCollector(Engine::Lua::State& state);
void BindGetUrlContent(Engine::Lua::State& state);
void BindLaunchMusic(Engine::Lua::State& state);
void BindShakeEffect(Engine::Lua::State& state);
void BindVideoManager(Engine::Lua::State& state);
void BindNotificationManager(Engine::Lua::State& state);
void BindLanguageLocation(Engine::Lua::State& state);
void BindLanguage(Engine::Lua::State& state);
void BindLocale(Engine::Lua::State& state);
void BindSceneObjectUtil(Engine::Lua::State& state);
void BindLayerUtil(Engine::Lua::State& state);
void BindUIAtlas(Engine::Lua::State& state);
void BindUIFont(Engine::Lua::State& state);
void BindUIViewStack(Engine::Lua::State& state);
void BindUIContext(Engine::Lua::State& state);
void BindUIScriptableView(Engine::Lua::State& state);
void BindUIStyle(Engine::Lua::State& state);
void BindUIRect(Engine::Lua::State& state);
void BindUIViewRoot(Engine::Lua::State& state);
void BindUIState(Engine::Lua::State& state);
void BindUI3DPos(Engine::Lua::State& state);
void BindUIProgressBar(Engine::Lua::State& state);
void BindUIRichText(Engine::Lua::State& state);
void BindUVScroller(Engine::Lua::State& state);
void BindUIButton(Engine::Lua::State& state);
void BindUIEventListener(Engine::Lua::State& state);
void BindUIGradient(Engine::Lua::State& state);
void BindUIGray(Engine::Lua::State& state);
void BindUIHpbar(Engine::Lua::State& state);
void BindUIModel(Engine::Lua::State& state);
void BindModel(Engine::Lua::State& state);
void BindVelkEventListener(Engine::Lua::State& state);
void BindUIGuideAnim(Engine::Lua::State& state);
void BindUINewbiesGuide(Engine::Lua::State& state);
void BindListInt(Engine::Lua::State& state);
void BindDictIntStr(Engine::Lua::State& state);
void BindString(Engine::Lua::State& state);
void BindNumText(Engine::Lua::State& state);
void BindNumTextAlignType(Engine::Lua::State& state);
void BindTxtScroll(Engine::Lua::State& state);
void BindUIClip(Engine::Lua::State& state);
void BindUIImage(Engine::Lua::State& state);
void BindUIUnderline(Engine::Lua::State& state);
void BindMPBlizzard(Engine::Lua::State& state);
void BindMPRain(Engine::Lua::State& state);
void BindBaseTransition(Engine::Lua::State& state);
void BindPlotGraphicsBlit(Engine::Lua::State& state);
void BindRadialBlurOptimized(Engine::Lua::State& state);
} // namespace Velk::Bindings
