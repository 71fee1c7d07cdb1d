#pragma once

#include <bit>

#include "engine/reflect/Codec.h"
#include "engine/reflect/ForEach.h"

/// Lists, at the end of a `Reflected` class, the fields that content sets and clones copy, and the methods (of at most
/// one parameter) that can be called by name. `Base` is the direct base, or `void` when that is `Reflected` itself; a
/// template base goes by its bare name.
///     REFLECT(SpeedBadge, KuiPanel, m_Label, OnClickClose)
/// Put `REGISTER(SpeedBadge)` in the source file: the table is compiled there, once.
#define REFLECT(Class, Base, ...)            \
    REFLECT_RECORD(Class, Base, __VA_ARGS__) \
    ::Engine::Instance Reflect() override {  \
        return {this, &StaticClass()};       \
    }

/// `REFLECT` for a plain record, which gains no virtual function.
#define REFLECT_RECORD(Class, Base, ...)                         \
public:                                                          \
    using ReflectedSelf = Class;                                 \
    using ReflectedBase = Base;                                  \
    static const ::Engine::ClassInfo& StaticClass();             \
    template <class Builder>                                     \
    static void ListMembers([[maybe_unused]] Builder& builder) { \
        ENGINE_FOR_EACH(ENGINE_LIST_MEMBER, __VA_ARGS__)         \
    }

/// Defines the tables of one or more classes, inside their namespace. Content names a class as it is written here.
#define REGISTER(...) ENGINE_FOR_EACH(ENGINE_REGISTER_CLASS, __VA_ARGS__)

/// `REGISTER` for a class template of one type parameter. It goes in the header, after the template.
#define REGISTER_TEMPLATE(Template)                             \
    template <class T>                                          \
    const ::Engine::ClassInfo& Template<T>::StaticClass() {     \
        return ::Engine::DescribeClass<Template<T>>(#Template); \
    }

#define ENGINE_LIST_MEMBER(member) builder.Add(#member, &Builder::Subject::member);

#define ENGINE_REGISTER_CLASS(Class) REGISTER_AS(Class, #Class)

/// `REGISTER` under another name, for a class whose own name another namespace already registers.
#define REGISTER_AS(Class, Name)                                                \
    const ::Engine::ClassInfo& Class::StaticClass() {                           \
        return ::Engine::DescribeClass<Class>(Name);                            \
    }                                                                           \
    [[maybe_unused]] static const bool ENGINE_JOIN(g_Registered, __COUNTER__) = \
        std::is_base_of_v<::Engine::Reflected, Class> && ::Engine::Detail::RegisterClass(Name, &Class::StaticClass);

namespace Engine {
namespace Detail {

template <class T>
inline constexpr FieldType kFieldType = {
    &typeid(T),
    [](const void* field, WriteContext& context) { return WriteValue(*static_cast<const T*>(field), context); },
    [](const Value& value, void* field, ReadContext& context) { ReadValue(value, *static_cast<T*>(field), context); },
    [](const void* from, void* to, const CloneMap& map) {
        CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to), map);
    },
    requires {Codec<T>::kIsRequired;
}  // namespace Detail
,
};  // namespace Engine

template <class P>
P ConvertArgument(const Argument& argument) {
    if constexpr (std::is_same_v<P, Argument>) {
        return argument;
    } else if constexpr (requires { typename P::Target; }) {
        return argument.object.As<typename P::Target>();
    } else {
        P parameter = P();
        FromValue(argument.value, parameter);
        return parameter;
    }
}

template <class T>
struct ClassBuilder {
    using Subject = T;

    ClassInfo& info;

    template <class Member, class Owner>
        requires(!std::is_function_v<Member>)
    void Add(const char* name, Member Owner::* field) {
        // A pointer to a data member is the member's offset.
        info.AddField(name, std::bit_cast<ptrdiff_t>(static_cast<Member T::*>(field)), kFieldType<Member>);
    }
    template <class R, class Owner, class... P>
    void Add(const char* name, R (Owner::*method)(P...)) {
        AddMethod<P...>(name, method);
    }
    template <class R, class Owner, class... P>
    void Add(const char* name, R (Owner::*method)(P...) const) {
        AddMethod<P...>(name, method);
    }

    template <class... P, class M>
    void AddMethod(const char* name, M method) {
        static_assert(sizeof...(P) <= 1, "a method called by name takes at most one parameter");
        info.AddMethod({name, MethodId::Of(method), [](void* self, MethodId id, const Argument& argument) {
                            (static_cast<T*>(self)->*id.As<M>())(ConvertArgument<std::remove_cvref_t<P>>(argument)...);
                        }});
    }
};

template <class T>
std::unique_ptr<Reflected> Create() {
    if constexpr (requires { T::template ConstructAs<T>(); }) {
        return T::template ConstructAs<T>();
    } else {
        return std::make_unique<T>();
    }
}

template <class T>
ClassInfo BuildClass(std::string_view name) {
    using Base = typename T::ReflectedBase;
    ClassInfo info;
    info.name = name;
    info.type = &typeid(T);
    info.isPositional = std::is_base_of_v<Positional, T>;
    if constexpr (HasClass<Base>) {
        info.base = &Base::StaticClass();
        info.toBase = [](void* self) -> void* {
            return static_cast<typename Base::ReflectedSelf*>(static_cast<T*>(self));
        };
    }
    if constexpr (std::is_base_of_v<Reflected, T> && std::is_default_constructible_v<T>) {
        info.create = &Create<T>;
        if constexpr (!requires { T::template ConstructAs<T>(); }) {
            info.createShared = [] { return std::shared_ptr<Reflected>(std::make_shared<T>()); };
        }
    }
    ClassBuilder<T> builder{info};
    T::ListMembers(builder);
    return info;
}

}  // namespace Detail

/// The table of `T`, built on first use. What `StaticClass` returns.
template <class T>
const ClassInfo& DescribeClass(std::string_view name) {
    [[clang::no_destroy]] static const ClassInfo info = Detail::BuildClass<T>(name);
    return info;
}

}  // namespace Engine
