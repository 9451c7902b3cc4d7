/*
 * Exposes the view root to Lua scripts as the class "Velk.UIViewRoot". Default arguments are not
 * part of a C++ function pointer's type, so the shorter call forms are spelled out as free
 * functions that take the root first and fill in the missing arguments with fixed values.
 * BindUIViewRoot lists them under one script name per operation, wrapped in Extension, and
 * registers other members by their address. The free functions keep no state: each makes a single
 * call on the root and hands back its result where the form has one.
 */
#include "client/bindings/BindCustom.h"
#include "client/ui/views/UIContext.h"
#include "client/ui/views/UIViewRoot.h"
#include "lua/Class.h"
#include "scene/Transform.h"

namespace Velk::Bindings
{
namespace
{
namespace Lua = Engine::Lua;
using Lua::Extension;
using Lua::ScriptRef;
using Lua::ScriptTable;
using ContextRef = Engine::Ref<UIContext>;
using Root = UIViewRoot;
using Table = const ScriptTable&;
using Style = const UIStyle&;
// Fills the style slot in the forms that take no style, as nullptr fills the context slot, so the
// root is told that none was given instead of receiving a default-built UIStyle.
constexpr auto kNoStyle = std::nullopt;

// Each overload that scripts may call, in the order they are tried; the shorter forms fill in the rest.
ScriptTable Open1(Root& r, Table v, bool n)
{
    // The flag must be given in all four Open forms, while the OpenAndClose, OpenOrClose and
    // OpenAndPush forms below read a missing flag as true. Open(v, false) runs as r.Open(v,
    // nullopt, nullptr, false).
    return r.Open(v, kNoStyle, nullptr, n);
}
ScriptTable Open2(Root& r, Table v, ContextRef c, bool n)
{
    // The context is this function's own by-value parameter, so it can be moved from; do not read
    // it after this call.
    return r.Open(v, kNoStyle, std::move(c), n);
}
ScriptTable Open3(Root& r, Table v, Style s, bool n)
{
    return r.Open(v, s, nullptr, n);
}
ScriptTable Open4(Root& r, Table v, Style s, ContextRef c, bool n)
{
    return r.Open(v, s, std::move(c), n);
}

// Both flags are true when left out: Close(v) runs as r.Close(v, true, true), and Close(v, false)
// changes only the first and keeps the second at true.
void Close1(Root& r, Table v)
{
    r.Close(v, true, true);
}
void Close2(Root& r, Table v, bool d)
{
    r.Close(v, d, true);
}
void Close3(Root& r, Table v, bool d, bool check)
{
    r.Close(v, d, check);
}

// The eight forms cover style, context and flag each being given or left out (2 x 2 x 2). The two
// tables share one type, so the compiler would not notice if they were swapped.
ScriptTable OpenAndClose1(Root& r, Table o, Table c)
{
    return r.OpenAndClose(o, c, kNoStyle, nullptr, true);
}
ScriptTable OpenAndClose2(Root& r, Table o, Table c, bool d)
{
    return r.OpenAndClose(o, c, kNoStyle, nullptr, d);
}
// Forms 2, 3 and 5 all take three script arguments and differ only in the type of the third: a
// flag, a context or a style. A new form must stay distinguishable in the same way.
ScriptTable OpenAndClose3(Root& r, Table o, Table c, ContextRef x)
{
    return r.OpenAndClose(o, c, kNoStyle, x, true);
}
ScriptTable OpenAndClose4(Root& r, Table o, Table c, ContextRef x, bool d)
{
    return r.OpenAndClose(o, c, kNoStyle, x, d);
}
ScriptTable OpenAndClose5(Root& r, Table o, Table c, Style s)
{
    return r.OpenAndClose(o, c, s, nullptr, true);
}
ScriptTable OpenAndClose6(Root& r, Table o, Table c, Style s, bool d)
{
    return r.OpenAndClose(o, c, s, nullptr, d);
}
ScriptTable OpenAndClose7(Root& r, Table o, Table c, Style s, ContextRef x)
{
    return r.OpenAndClose(o, c, s, x, true);
}
ScriptTable OpenAndClose8(Root& r, Table o, Table c, Style s, ContextRef x, bool d)
{
    return r.OpenAndClose(o, c, s, x, d);
}

// Same pattern as OpenAndClose with one table instead of two, but nothing is returned to the
// script. OpenOrClose(v, x) with a context x runs as r.OpenOrClose(v, nullopt, x, true).
void OpenOrClose1(Root& r, Table v)
{
    r.OpenOrClose(v, kNoStyle, nullptr, true);
}
void OpenOrClose2(Root& r, Table v, bool d)
{
    r.OpenOrClose(v, kNoStyle, nullptr, d);
}
void OpenOrClose3(Root& r, Table v, ContextRef x)
{
    r.OpenOrClose(v, kNoStyle, x, true);
}
void OpenOrClose4(Root& r, Table v, ContextRef x, bool d)
{
    r.OpenOrClose(v, kNoStyle, x, d);
}
void OpenOrClose5(Root& r, Table v, Style s)
{
    r.OpenOrClose(v, s, nullptr, true);
}
void OpenOrClose6(Root& r, Table v, Style s, bool d)
{
    r.OpenOrClose(v, s, nullptr, d);
}
void OpenOrClose7(Root& r, Table v, Style s, ContextRef x)
{
    r.OpenOrClose(v, s, x, true);
}
void OpenOrClose8(Root& r, Table v, Style s, ContextRef x, bool d)
{
    r.OpenOrClose(v, s, x, d);
}

// The parameter lists match those of OpenAndClose form by form, so only the script name tells the
// two operations apart. The filled-in values are written out separately, and a changed default
// here does not reach the other family.
ScriptTable OpenAndPush1(Root& r, Table o, Table p)
{
    return r.OpenAndPush(o, p, kNoStyle, nullptr, true);
}
ScriptTable OpenAndPush2(Root& r, Table o, Table p, bool d)
{
    return r.OpenAndPush(o, p, kNoStyle, nullptr, d);
}
ScriptTable OpenAndPush3(Root& r, Table o, Table p, ContextRef x)
{
    return r.OpenAndPush(o, p, kNoStyle, x, true);
}
ScriptTable OpenAndPush4(Root& r, Table o, Table p, ContextRef x, bool d)
{
    return r.OpenAndPush(o, p, kNoStyle, x, d);
}
ScriptTable OpenAndPush5(Root& r, Table o, Table p, Style s)
{
    return r.OpenAndPush(o, p, s, nullptr, true);
}
ScriptTable OpenAndPush6(Root& r, Table o, Table p, Style s, bool d)
{
    return r.OpenAndPush(o, p, s, nullptr, d);
}
ScriptTable OpenAndPush7(Root& r, Table o, Table p, Style s, ContextRef x)
{
    return r.OpenAndPush(o, p, s, x, true);
}
ScriptTable OpenAndPush8(Root& r, Table o, Table p, Style s, ContextRef x, bool d)
{
    return r.OpenAndPush(o, p, s, x, d);
}

// Two overloads of the root's member stand behind this name: the first two forms pass one table,
// the last two pass a second one as well. CloseAndBack(c, false) reaches form 2, while
// CloseAndBack(c, b) reaches form 3 and gets true for the flag.
ScriptRef CloseAndBack1(Root& r, Table c)
{
    return r.CloseAndBack(c, true);
}
ScriptRef CloseAndBack2(Root& r, Table c, bool d)
{
    return r.CloseAndBack(c, d);
}
ScriptRef CloseAndBack3(Root& r, Table c, Table b)
{
    return r.CloseAndBack(c, b, true);
}
ScriptRef CloseAndBack4(Root& r, Table c, Table b, bool d)
{
    return r.CloseAndBack(c, b, d);
}

// The lookup key is either a string or a table, and a missing check means false, the reverse of
// Close. The root is const here, so these forms can only call its const members.
bool Exists1(const Root& r, const std::string& ident)
{
    return r.Exists(ident, false);
}
bool Exists2(const Root& r, const std::string& ident, bool check)
{
    return r.Exists(ident, check);
}
bool Exists3(const Root& r, Table v)
{
    return r.Exists(v, false);
}
bool Exists4(const Root& r, Table v, bool check)
{
    return r.Exists(v, check);
}

// The same four shapes and the same false default as Exists, so Exists(v) and Get(v) pass equal
// arguments to the root.
ScriptRef Get1(const Root& r, const std::string& ident)
{
    return r.Get(ident, false);
}
ScriptRef Get2(const Root& r, const std::string& ident, bool check)
{
    return r.Get(ident, check);
}
ScriptRef Get3(const Root& r, Table v)
{
    return r.Get(v, false);
}
ScriptRef Get4(const Root& r, Table v, bool check)
{
    return r.Get(v, check);
}

void ClearAll(Root& r)
{
    r.ClearPushStates();
}
// The index is passed on exactly as the script gave it; no shift between counting from one, as is
// usual in Lua, and counting from zero takes place here.
void ClearFrom(Root& r, int index)
{
    r.ClearPushStates(index);
}
} // namespace

void BindUIViewRoot(Lua::State& state)
{
    // Functions that share a script name must go into one Method call, in the order they are to be
    // tried. Adaptation gets a lambda without captures, which the leading + turns into a plain
    // function pointer; it takes only the transform, no root, and returns nothing. adaptationSize
    // is the one property here registered with a separate setter. Scripts look members up by the
    // quoted names, so renaming one breaks its callers.
    Lua::Class<UIViewRoot, Engine::Component>(state, "Velk.UIViewRoot")
        .Method("Open", Extension(&Open1), Extension(&Open2), Extension(&Open3), Extension(&Open4))
        .Method("Close", Extension(&Close1), Extension(&Close2), Extension(&Close3))
        .Method("CloseAll", &UIViewRoot::CloseAll)
        .Method("OpenAndClose", Extension(&OpenAndClose1), Extension(&OpenAndClose2), Extension(&OpenAndClose3),
                Extension(&OpenAndClose4), Extension(&OpenAndClose5), Extension(&OpenAndClose6),
                Extension(&OpenAndClose7), Extension(&OpenAndClose8))
        .Method("OpenOrClose", Extension(&OpenOrClose1), Extension(&OpenOrClose2), Extension(&OpenOrClose3),
                Extension(&OpenOrClose4), Extension(&OpenOrClose5), Extension(&OpenOrClose6), Extension(&OpenOrClose7),
                Extension(&OpenOrClose8))
        .Method("OpenAndPush", Extension(&OpenAndPush1), Extension(&OpenAndPush2), Extension(&OpenAndPush3),
                Extension(&OpenAndPush4), Extension(&OpenAndPush5), Extension(&OpenAndPush6), Extension(&OpenAndPush7),
                Extension(&OpenAndPush8))
        .Method("CloseAndBack", Extension(&CloseAndBack1), Extension(&CloseAndBack2), Extension(&CloseAndBack3),
                Extension(&CloseAndBack4))
        .Method("Exists", Extension(&Exists1), Extension(&Exists2), Extension(&Exists3), Extension(&Exists4))
        .Method("Get", Extension(&Get1), Extension(&Get2), Extension(&Get3), Extension(&Get4))
        .Method("ClearPushStates", Extension(&ClearAll), Extension(&ClearFrom))
        .Method("Update", &UIViewRoot::Update)
        .Method("RefreshAllClosingViews", &UIViewRoot::RefreshAllClosingViews)
        .Method("RefreshLayerData", &UIViewRoot::RefreshLayerData)
        .Method("InitDynamicLayers", &UIViewRoot::InitDynamicLayers)
        .Method("SetIsAdaptation", &UIViewRoot::SetIsAdaptation)
        .Method("SetAdaptationValue", &UIViewRoot::SetAdaptationValue)
        .Method("SetAdaptationHash", &UIViewRoot::SetAdaptationHash)
        .Method("CanAdaptation", &UIViewRoot::CanAdaptation)
        .Method(
            "Adaptation", +[](Engine::Transform& transform) { UIViewRoot::Adaptation(transform); })
        .Method("OnBackButtonPressed", &UIViewRoot::OnBackButtonPressed)
        .Method("SetSiblingIndex", &UIViewRoot::SetSiblingIndex)
        .Property("adaptationSize", &UIViewRoot::adaptationSize, &UIViewRoot::SetAdaptationSize)
        .Property("maskTrans", &UIViewRoot::maskTrans)
        .Property("eventTrans", &UIViewRoot::eventTrans)
        .Property("tweenTrans", &UIViewRoot::tweenTrans);
}

} // namespace Velk::Bindings
