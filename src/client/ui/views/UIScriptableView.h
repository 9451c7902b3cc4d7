#pragma once

#include "client/ui/views/UIView.h"
#include "lua/ScriptRef.h"

#include <string>

namespace Velk
{

/// A view whose behaviour is a script class. Creating it makes an instance of `ScriptClass` (set by the root
/// just for that moment) and hands every hook to the instance's method of the same name, the instance first;
/// a method the script lacks is skipped, and a script error in one is logged and the view goes on. The
/// instance table lives as long as the view.
class UIScriptableView final : public UIView
{
public:
    /// The class being instantiated; set by the root around the creation of a script view only.
    static Engine::Lua::ScriptTable ScriptClass;

    /// Sets the button mode of every later binding.
    static void SetButtonMode(bool on) { SetUIButtonMode(on); }

    const Engine::Lua::ScriptTable& scriptClass() const noexcept { return m_Class; }
    void SetScriptClass(Engine::Lua::ScriptTable value) { m_Class = std::move(value); }
    const Engine::Lua::ScriptTable& instance() const noexcept { return m_This; }
    void SetInstance(Engine::Lua::ScriptTable value) { m_This = std::move(value); }
    const std::string& ident() const noexcept { return m_Ident; }
    void SetIdent(std::string value) { m_Ident = std::move(value); }

    /// The instance's `blockBackButton`; false when it is missing or not a boolean.
    bool blockBackButton() const override;

    void OnBackButtonPressed() override;
    void OnCreated() override;
    void OnOpened() override;
    void OnFocusChanged(bool focus) override;
    void OnCacheParams(Engine::Canvas* canvas, Engine::GraphicRaycaster* raycaster) override;
    void OnFastFocusChanged(bool focus) override;
    void OnClosed() override;
    void OnDestroyed() override;
    void OnButtonClick(Engine::Component& component) override;
    void OnBeforeViewStackValueChanged(Engine::Component& stack) override;
    void OnValueChanged(Engine::Component& component, int value) override;
    void OnValueChanged(Engine::Component& component, float value) override;
    void OnValueChanged(Engine::Component& component, bool value) override;
    void OnValueChanged(Engine::Component& component, const std::string& value) override;
    void OnTableViewCellInit(UITableView& table, UITableViewCell& cell, const ItemData& data) override;
    void OnTableViewSelected(UITableView& table, const ItemData& data) override;
    void OnTableViewCellClick(UITableView& table, UITableViewCell& cell, Engine::SceneObject& target,
                              const ItemData& data) override;
    void OnOpenTweenStarted() override;
    void OnOpenTweenCompleted() override;
    void OnCloseTweenStarted() override;
    void OnCloseTweenCompleted() override;

    /// Writes `value` into the instance under `field`, through its metamethods in protected mode: an error there
    /// is logged and the write is dropped. Nothing without an instance.
    template <class V>
    void SetField(const char* field, const V& value);

private:
    template <class... Args>
    void Call(const char* method, const Args&... args);
    bool HasMethod(const char* method) const;
    /// Pushes the instance's field, read with metamethods inside a protected call; false after an error.
    bool ReadField(lua_State* L, const char* field) const;

    Engine::Lua::ScriptTable m_Class;
    Engine::Lua::ScriptTable m_This;
    std::string m_Ident;
};

} // namespace Velk
