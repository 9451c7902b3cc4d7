#pragma once

#include "base/Callback.h"
#include "lua/Convert.h"
#include "lua/FunctionRecord.h"
#include "lua/Guard.h"
#include "lua/State.h"
#include "lua/StateLink.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>

namespace Engine::Lua
{

/// What the value at a callback position asks for: an operation (0 set, 1 add, 2 remove) and either a script
/// function's record, a host object, or nothing (nil, or userdata that is not a host object).
struct DelegateArgument
{
    int op = 0;
    const Box* box = nullptr;
    std::shared_ptr<FunctionRecord> record;
};
/// Script errors: "expect valid Delegate" for a value of another kind; a table whose second element is no
/// function is an argument error.
DelegateArgument ReadDelegate(lua_State* L, int index);

/// One call of a script function from host code, made on the state's main stack whatever thread of the state
/// made the callback. Off the main thread it is refused with the error log; a script error is logged with its
/// traceback and ends the call; results are checked by the host's callback type. The stack is restored after.
/// Raising a callback is the hot path, so the common case is inline.
class ScriptCall
{
public:
    /// A reference that no longer holds a function is a script failure: "Call invalid function."
    ScriptCall(const FunctionRecord& record, int argumentCount)
    {
        State* state = record.Link()->Get();
        if (!state || !state->OnMainThread())
        {
            Refuse(state);
            return;
        }
        lua_State* L = state->L();
        if (!lua_checkstack(L, argumentCount + 3))
            StackFull();
        m_Base = lua_gettop(L);
        lua_pushcfunction(L, &State::ErrorHandler);
        if (lua_rawgeti(L, LUA_REGISTRYINDEX, record.Function().Id()) != LUA_TFUNCTION)
            InvalidFunction(L, m_Base);
        m_L = L;
    }
    ~ScriptCall()
    {
        if (m_L)
            lua_settop(m_L, m_Base);
    }
    ScriptCall(const ScriptCall&) = delete;
    ScriptCall& operator=(const ScriptCall&) = delete;

    bool Ready() const noexcept { return m_L != nullptr; }
    lua_State* L() const noexcept { return m_L; }
    /// Where the function's first result sits once it has run; above the top when it returned nothing.
    int FirstResult() const noexcept { return m_Base + 2; }
    /// False when the function raised a script error.
    bool Run(int argumentCount)
    {
        const int status = lua_pcall(m_L, argumentCount, LUA_MULTRET, m_Base + 1);
        return status == LUA_OK || Failed(status);
    }

    /// The first result; a failed call or a missing or mistyped result is a script failure.
    lua_Integer IntegerResult(bool succeeded) const;
    lua_Number NumberResult(bool succeeded) const;
    bool BooleanResult(bool succeeded) const;
    /// For other result types: converts the first result in protected mode with `convert`, which reads the
    /// value at 1 into the object at light userdata 2. Failures of the conversion are script failures.
    void ConvertResult(bool succeeded, lua_CFunction convert, void* out) const;

private:
    static void Refuse(const State* state);
    [[noreturn]] static void StackFull();
    [[noreturn]] static void InvalidFunction(lua_State* L, int base);
    bool Failed(int status) const;

    lua_State* m_L = nullptr;
    int m_Base = 0;
};

template <class Sig>
class ScriptCallback;

/// The callback that calls a script function. It keeps the function's record, and so the function, alive.
template <class R, class... A>
class ScriptCallback<R(A...)> final : public Callback<R(A...)>::Target
{
public:
    explicit ScriptCallback(std::shared_ptr<FunctionRecord> record) : m_Record(std::move(record)) {}

    const FunctionRecord& Record() const noexcept { return *m_Record; }

    R Invoke(A... args) override
    {
        ScriptCall call(*m_Record, static_cast<int>(sizeof...(A)));
        if (!call.Ready())
        {
            if constexpr (!std::is_void_v<R>)
                return R{};
            else
                return;
        }
        (PushValue(call.L(), static_cast<const std::remove_cvref_t<A>&>(args)), ...);
        const bool succeeded = call.Run(static_cast<int>(sizeof...(A)));
        if constexpr (!std::is_void_v<R>)
            return Result(call, succeeded);
        else if (succeeded)
            (ReadBack<A>(call, args), ...);
    }

private:
    /// A plain value record that the host passes by reference goes to the script as a copy; the function hands
    /// back the changed record as its first result. Anything else there (nothing, nil, another type) leaves the
    /// argument as it was, so an observer that returns nothing changes nothing. Engine objects and polymorphic
    /// records are the host's own objects, never overwritten this way.
    template <class P>
    static void ReadBack(const ScriptCall& call, P& argument)
    {
        using V = std::remove_cvref_t<P>;
        if constexpr (std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>> && RecordClass<V> &&
                      !std::is_polymorphic_v<V>)
        {
            lua_State* L = call.L();
            const int index = call.FirstResult();
            if (index <= lua_gettop(L) && MatchObject(L, index, FindClass<V>(L), false))
                argument = *static_cast<const V*>(CheckObject(L, index, ClassOf<V>(L), false));
        }
    }

    static R Result(const ScriptCall& call, bool succeeded)
    {
        if constexpr (std::is_same_v<R, bool>)
            return call.BooleanResult(succeeded);
        else if constexpr (std::is_same_v<R, char16_t> || std::is_same_v<R, char>)
            return static_cast<R>(static_cast<std::uint16_t>(call.IntegerResult(succeeded)));
        else if constexpr (Integer<R> || std::is_enum_v<R>)
            return static_cast<R>(call.IntegerResult(succeeded));
        else if constexpr (std::is_same_v<R, float>)
            return ToFloat(call.NumberResult(succeeded));
        else if constexpr (std::is_floating_point_v<R>)
            return static_cast<R>(call.NumberResult(succeeded));
        else
        {
            std::optional<R> result;
            call.ConvertResult(succeeded, &ConvertInto, &result);
            return std::move(*result);
        }
    }

    static int ConvertInto(lua_State* L)
    {
        auto* out = static_cast<std::optional<R>*>(lua_touserdata(L, 2));
        return Guard(L,
                     [&]
                     {
                         *out = Convert<R>::Check(L, 1);
                         return 0;
                     });
    }

    std::shared_ptr<FunctionRecord> m_Record;
};

template <class Sig>
struct DelegateAdapter;

template <class R, class... A>
struct DelegateAdapter<R(A...)>
{
    using Type = Callback<R(A...)>;

    static int Check(lua_State* L, int index, Type& out)
    {
        DelegateArgument argument = ReadDelegate(L, index);
        out = nullptr;
        if (argument.box)
        {
            if (argument.box->cls != FindClass<Type>(L))
                throw InvalidCastFailure("Unable to cast object of type '" + argument.box->cls->DisplayName() +
                                         "' to type '" + ClassKey<Type>() + "'");
            out = *static_cast<const Type*>(argument.box->pointer);
            return argument.op;
        }
        if (!argument.record)
            return argument.op;
        const std::string& type = ClassKey<Type>();
        if (auto made = argument.record->Made(type))
        {
            out = Type(std::static_pointer_cast<ScriptCallback<R(A...)>>(made));
            return argument.op;
        }
        auto callback = std::make_shared<ScriptCallback<R(A...)>>(argument.record);
        argument.record->SetMade(type, callback);
        out = Type(callback);
        return argument.op;
    }

    static void Push(lua_State* L, const Type& callback)
    {
        if (!callback)
            lua_pushnil(L);
        else if (auto* script = dynamic_cast<const ScriptCallback<R(A...)>*>(callback.target().get()))
            script->Record().Function().Push(L);
        else
            PushValueCopy(L, std::make_shared<Type>(callback), AutoClass<Type>(L));
    }
};

/// Turns the script value at `index` into a host callback of the wanted type, one template for every type:
/// a function becomes the one callback made from it (the same object each time, for as long as the host holds
/// it), bound to the main state; a host callback object is taken as it is; nil gives none. Returns the operation
/// that the value asks for: 0 set, 1 add ({"+=", f}), 2 remove (any other {mark, f}).
template <class Sig>
int CheckDelegate(lua_State* L, int index, Callback<Sig>& out)
{
    return DelegateAdapter<Sig>::Check(L, index, out);
}

/// A callback reaches scripts as its script function when it was made from one, else as a host object.
template <class Sig>
void PushCallback(lua_State* L, const Callback<Sig>& callback)
{
    DelegateAdapter<Sig>::Push(L, callback);
}

/// The adapter under the name by which bindings call it.
class LuaDelegation
{
public:
    template <class Sig>
    static int checkDelegate(lua_State* L, int index, Callback<Sig>& out)
    {
        return CheckDelegate(L, index, out);
    }
};

} // namespace Engine::Lua
