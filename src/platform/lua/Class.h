#pragma once

#include "lua/Accessors.h"
#include "lua/ClassRegistry.h"
#include "lua/Invoke.h"
#include "lua/LuaDelegation.h"
#include "lua/State.h"

#include <array>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine::Lua
{

/// Declares a class to scripts, one line a member:
///
///     Class<UITableView, UIScroller>(state, "Velk.UITableView")
///         .Method("JumpTo", Overload<int>(&UITableView::JumpTo), Overload<int, float>(&UITableView::JumpTo))
///         .Property("maxPerLine", &UITableView::maxPerLine, &UITableView::SetMaxPerLine)
///         .Event("onCellInit", &UITableView::onCellInit);
///
/// `Ancestors` are C++ bases, nearest first: the first one already registered becomes the script parent, whose
/// members the class's objects answer too (an engine class without one hangs below Engine::Object). The class
/// table at the dotted path is made or reused ("Velk.Scheduler.Proxy" inside the class table of
/// "Velk.Scheduler"). Member functions become instance members, free functions static ones on the class table;
/// `Extension(&f)` makes a free function whose first parameter is the object an instance member. Overloads are
/// tried in declaration order. Declaring a class again adds to it. Main thread only, like the state.
template <class T, class... Ancestors>
class Class
{
public:
    Class(State& state, std::string_view path) : m_State(state), m_Info(Declare(state, path)) {}
    /// Reopens a registered class to add members; an invalid-operation failure when it is not registered.
    explicit Class(State& state) : m_State(state), m_Info(state.Classes().Reopen(TypeIndex<T>(), ClassKey<T>())) {}

    const ClassInfo& Info() const noexcept { return m_Info; }

    template <class... F>
    Class& Method(std::string_view name, F... functions)
    {
        std::vector<Signature> instance;
        std::vector<Signature> statics;
        (AddSignature(MakeBound(functions), instance, statics), ...);
        if (!instance.empty())
            m_State.Classes().AddMethod(m_Info, name, false, std::move(instance));
        if (!statics.empty())
            m_State.Classes().AddMethod(m_Info, name, true, std::move(statics));
        return *this;
    }

    /// A member or static variable (read-write unless const), or a getter alone (read-only).
    template <class G>
    Class& Property(std::string_view name, G getter)
    {
        constexpr bool kVariable = std::is_member_object_pointer_v<G> || (std::is_pointer_v<G> && !kFunctionPointer<G>);
        if constexpr (kVariable && !IsConstVariable<G>())
            return Property(name, getter, getter);
        else
            return Property(name, getter, nullptr);
    }

    /// A getter and a setter; either may be nullptr for a write-only or read-only property.
    template <class G, class S>
    Class& Property(std::string_view name, G getter, S setter)
    {
        constexpr bool kInstance = std::is_null_pointer_v<G> ? IsInstanceAccessor<S, 2>() : IsInstanceAccessor<G, 1>();
        m_State.Classes().AddMember(m_Info, PropertyAccess<T, G, S>::Make(name, getter, setter), !kInstance);
        return *this;
    }

    /// A write-only field of type Event<...> or Callback<...>: a member, a static variable, or a function
    /// returning a reference to one.
    template <class F>
    Class& Event(std::string_view name, F field)
    {
        constexpr bool kInstance = std::is_member_pointer_v<F>;
        m_State.Classes().AddMember(m_Info, EventAccess<T, F>::Make(name, field), !kInstance);
        return *this;
    }

    /// Scripts construct a shared object by calling the class table with these arguments.
    template <class... A>
    Class& Constructor()
    {
        m_State.Classes().AddConstructor(m_Info, Construction<T, A...>::Make());
        return *this;
    }

    /// Scripts construct through `factory`, whose result is pushed (engine objects need one).
    template <class F>
    Class& Constructor(F factory)
    {
        auto bound = MakeBound(factory);
        m_State.Classes().AddConstructor(m_Info, Binding<T, decltype(bound), true>::Make(bound.function));
        return *this;
    }

private:
    template <class G>
    static constexpr bool IsConstVariable()
    {
        if constexpr (std::is_member_object_pointer_v<G>)
            return std::is_const_v<typename FieldOf<G>::type>;
        else
            return std::is_const_v<std::remove_pointer_t<G>>;
    }

    template <class B>
    static void AddSignature(const B& bound, std::vector<Signature>& instance, std::vector<Signature>& statics)
    {
        using Bind = Binding<T, B>;
        (Bind::kInstance ? instance : statics).push_back(Bind::Make(bound.function));
    }

    template <class A>
    static ClassRegistry::Ancestor AncestorOf()
    {
        static_assert(std::is_base_of_v<A, T>, "an ancestor must be a base class");
        ClassRegistry::Ancestor ancestor{TypeIndex<A>(), nullptr, nullptr};
        if constexpr (!EngineClass<T>)
        {
            ancestor.toParent = [](void* pointer) -> void*
            {
                return static_cast<A*>(static_cast<T*>(pointer));
            };
            if constexpr (std::is_polymorphic_v<A>)
                ancestor.fromParent = [](void* pointer) -> void*
                {
                    return dynamic_cast<T*>(static_cast<A*>(pointer));
                };
        }
        return ancestor;
    }

    static void* EngineDowncast(void* pointer)
    {
        if constexpr (EngineClass<T>)
            return dynamic_cast<T*>(static_cast<Object*>(pointer)) ? pointer : nullptr;
        else
            return nullptr;
    }

    static ClassInfo& Declare(State& state, std::string_view path)
    {
        const std::array<ClassRegistry::Ancestor, sizeof...(Ancestors)> ancestors{AncestorOf<Ancestors>()...};
        const ClassRegistry::Declaration declaration{TypeIndex<T>(), typeid(T),       ClassKey<T>(), path,
                                                     EngineClass<T>, &EngineDowncast, ancestors};
        return state.Classes().Declare(declaration);
    }

    State& m_State;
    ClassInfo& m_Info;
};

/// Registers a table of named integers at `path`: `Enum<Tween::Ease>(state, "Velk.Tween.Ease", {{"None", 0}})`.
template <class E>
void Enum(State& state, std::string_view path, std::initializer_list<std::pair<const char*, lua_Integer>> values)
{
    static_assert(std::is_enum_v<E>, "Enum registers enumerations");
    state.Classes().AddEnum(path, values);
}

} // namespace Engine::Lua

#include "lua/Containers.h"
