// Describing a type: Core::TypeBuilder<T>, the TOLVANE_CLASS and TOLVANE_TYPE declarations.
//
// A class describes itself once, next to its definition, in a static member function that may name its
// private members. Member pointers, not strings, give access, so the compiler checks every entry:
//
//     class Item : public Core::RefObject {
//         TOLVANE_CLASS(Item)                  // GetType() and the Describe declaration
//     public:
//         int32_t id = 0;
//         Core::String Name() const { return _name; }
//         void SetName(Core::String n) { _name = std::move(n); }
//     private:
//         Core::String _name;
//     };
//     void Item::Describe(Core::TypeBuilder<Item>& t) {
//         t.Namespace("Game")
//          .Field("id", &Item::id, SerializeFieldAttribute())
//          .Field("_name", &Item::_name, Core::Access::Private)
//          .Property("Name", &Item::Name, &Item::SetName);
//     }
//
// A value type or an interface uses TOLVANE_TYPE(Name) instead (no GetType()); an interface adds
// `t.AsInterface()`. An enumeration is described by a free function found next to it:
//
//     enum class Color { Red = 1, Blue = 2 };
//     inline void Describe(Core::TypeBuilder<Color>& t) { t.Member("Red", Color::Red).Member("Blue", Color::Blue); }
//
// Undescribed types get a descriptor too, named after the C++ type, without members. A class whose base
// is described must describe itself as well: forgetting TOLVANE_CLASS fails to compile.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/base/Attribute.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemberInfo.h"
#include "platform/base/Object.h"
#include "platform/base/Type.h"

namespace Core {

// The non-template part of the builder; every registration step ends here.
class TypeBuilderBase {
public:
    TypeBuilderBase(const TypeBuilderBase&) = delete;
    TypeBuilderBase& operator=(const TypeBuilderBase&) = delete;
    // Completes the description: generic and array names, registration on the element type.
    void Finish();

protected:
    TypeBuilderBase(Type& type, const std::type_info& id, TypeKind kind);
    ~TypeBuilderBase() = default;

    void SetName(Text name);
    void SetNamespace(Text ns);
    void SetKind(TypeKind kind) noexcept;
    void SetBase(const Type* base) noexcept;
    void AddInterface(const Type* iface);
    void AddMarker(Ref<Attribute> marker);
    void SetGeneric(Text definitionName, std::vector<const Type*> arguments);
    void SetArrayOf(const Type* element, Object (*constructArray)(std::int32_t)) noexcept;
    void SetUnderlying(const Type* underlying) noexcept;
    void AddEnumMember(Text name, std::int64_t value);
    void SetConstructor(Object (*construct)()) noexcept;

    // Adds a member; InvalidOperationException when this type already declares one of that name and kind.
    MemberInfo& AddMember(std::unique_ptr<MemberInfo> member, Text name, bool isStatic);
    static void SetAccess(MemberInfo& member, Access access) noexcept;
    static void AddMemberMarker(MemberInfo& member, Ref<Attribute> marker);
    static void SetFieldType(FieldInfo& field, const Type* type) noexcept;
    static void SetPropertyTypes(PropertyInfo& property, const Type* getter, const Type* setter) noexcept;

    Type& _type;

private:
    String _definitionName;
};

namespace Detail {

// Values that a member of a described type may hold: what an Object can carry.
template <typename M>
concept MemberValue =
    std::is_same_v<M, Object> || std::is_same_v<M, String> || IsRefType<M>::value || InlineValue<M> || BoxedValue<M>;

// Reads a value for a member of type M; an absent value gives M's default value.
template <typename M>
M Unbox(const Object& value) {
    if constexpr (std::is_same_v<M, Object>) {
        return value;
    } else {
        if (value.IsNull()) return M{};
        return value.template As<M>();
    }
}

// The object that `instance` holds, as the declaring class C. TargetException for an absent instance,
// ArgumentException for an instance of another class.
template <typename C>
C& Target(const Object& instance, const MemberInfo& member) {
    if (instance.IsNull()) throw TargetException(u"Non-static member requires a target.");
    C* target = nullptr;
    if constexpr (requires(RefObject * p) { static_cast<C*>(p); }) {
        // An instance of exactly the declaring class needs no search of its bases.
        RefObject* object = instance.GetRef().get();
        target = instance.GetType() == TypeOf<C>() ? static_cast<C*>(object) : dynamic_cast<C*>(object);
    } else if constexpr (std::is_polymorphic_v<C>) {
        target = dynamic_cast<C*>(instance.GetRef().get());
    } else {
        auto* box = dynamic_cast<Box<C>*>(instance.GetRef().get());
        if (box != nullptr) target = &box->value;
    }
    if (target == nullptr) {
        throw ArgumentException(String(u"Member '") + member.Name() + u"' is not declared by the target's type " +
                                instance.GetType()->FullName() + u".");
    }
    return *target;
}

[[noreturn]] void ThrowNoSetter(const PropertyInfo& property);

template <typename C, typename M>
class InstanceField final : public FieldInfo {
public:
    explicit InstanceField(M C::*pointer) noexcept : _pointer(pointer) {}
    Object GetValue(const Object& instance) const override { return Object(Target<C>(instance, *this).*_pointer); }
    void SetValue(const Object& instance, const Object& value) const override {
        Target<C>(instance, *this).*_pointer = Unbox<M>(value);
    }

private:
    M C::*_pointer;
};

template <typename M>
class StaticField final : public FieldInfo {
public:
    explicit StaticField(M* pointer) noexcept : _pointer(pointer) {}
    Object GetValue(const Object&) const override { return Object(*_pointer); }
    void SetValue(const Object&, const Object& value) const override { *_pointer = Unbox<M>(value); }

private:
    M* _pointer;
};

// What a getter or a setter pointer is: its class (void for a static one) and value type.
template <typename F>
struct Accessor;
template <typename C, typename R>
struct Accessor<R (C::*)() const> {
    using Class = C;
    using Value = std::remove_cvref_t<R>;
};
template <typename C, typename R>
struct Accessor<R (C::*)() const noexcept> : Accessor<R (C::*)() const> {};
template <typename C, typename R>
struct Accessor<R (C::*)()> {
    using Class = C;
    using Value = std::remove_cvref_t<R>;
};
template <typename C, typename R>
struct Accessor<R (C::*)() noexcept> : Accessor<R (C::*)()> {};
template <typename C, typename V>
struct Accessor<void (C::*)(V)> {
    using Class = C;
    using Value = std::remove_cvref_t<V>;
};
template <typename C, typename V>
struct Accessor<void (C::*)(V) noexcept> : Accessor<void (C::*)(V)> {};
template <typename R>
struct Accessor<R (*)()> {
    using Class = void;
    using Value = std::remove_cvref_t<R>;
};
template <typename V>
struct Accessor<void (*)(V)> {
    using Class = void;
    using Value = std::remove_cvref_t<V>;
};

template <typename C, typename G, typename S>
class AccessorProperty final : public PropertyInfo {
public:
    AccessorProperty(G getter, S setter) noexcept : _getter(getter), _setter(setter) {}
    Object GetValue(const Object& instance) const override {
        if constexpr (std::is_void_v<C>) {
            return Object(_getter());
        } else {
            return Object((Target<C>(instance, *this).*_getter)());
        }
    }
    void SetValue(const Object& instance, const Object& value) const override {
        if constexpr (std::is_same_v<S, std::nullptr_t>) {
            ThrowNoSetter(*this);
        } else {
            using V = typename Accessor<S>::Value;
            if constexpr (std::is_void_v<C>) {
                _setter(Unbox<V>(value));
            } else {
                C& target = Target<C>(instance, *this);
                (target.*_setter)(Unbox<V>(value));
            }
        }
    }

private:
    G _getter;
    S _setter;
};

// Options accepted after a member's pointer: an access level or a marker (by value or by reference).
template <typename O>
concept MemberOption = std::is_same_v<std::remove_cvref_t<O>, Access> ||
    std::is_base_of_v<Attribute, std::remove_cvref_t<O>> ||
    (IsRefType<std::remove_cvref_t<O>>::value&&
         std::is_base_of_v<Attribute, typename std::remove_cvref_t<O>::element_type>);

template <typename T>
Object Construct() {
    if constexpr (std::is_base_of_v<RefObject, T>) {
        return Object(New<T>());
    } else {
        return Object(T{});
    }
}

// The kind a C++ type has before its description says more.
template <typename T>
constexpr TypeKind DefaultKind() noexcept {
    if constexpr (std::is_enum_v<T>) return TypeKind::Enum;
    if constexpr (std::is_base_of_v<RefObject, T>) return TypeKind::Class;
    if constexpr (std::is_same_v<T, Type> || std::is_base_of_v<MemberInfo, T> || std::is_same_v<T, Assembly>) {
        return TypeKind::Class;  // descriptors, held by pointer
    }
    if constexpr (std::is_polymorphic_v<T>) return TypeKind::Interface;
    return TypeKind::ValueType;
}

}  // namespace Detail

// The builder that a type's Describe receives. Every step returns the builder for chaining.
template <typename T>
class TypeBuilder : public TypeBuilderBase {
public:
    explicit TypeBuilder(Type& type) : TypeBuilderBase(type, typeid(T), Detail::DefaultKind<T>()) {
        if constexpr (std::is_enum_v<T>) {
            SetUnderlying(TypeOf<std::underlying_type_t<T>>());
        }
        if constexpr (Detail::DefaultKind<T>() != TypeKind::Interface) {
            SetBase(TypeOf<RefObject>());
        }
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T> &&
                      (std::is_base_of_v<RefObject, T> || std::is_enum_v<T> || Detail::BoxedValue<T>)) {
            SetConstructor(&Detail::Construct<T>);
        }
    }

    // Replaces the simple name (by default the C++ name).
    TypeBuilder& Name(Text name) {
        SetName(std::move(name));
        return *this;
    }
    // Sets the dotted namespace (by default the C++ namespace).
    TypeBuilder& Namespace(Text ns) {
        SetNamespace(std::move(ns));
        return *this;
    }
    // Names the base class.
    template <typename B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>() needs a base class of T");
        SetBase(TypeOf<B>());
        return *this;
    }
    // Adds an implemented interface.
    template <typename I>
    TypeBuilder& Interface() {
        static_assert(std::is_base_of_v<I, T>, "Interface<I>() needs an interface that T derives from");
        AddInterface(TypeOf<I>());
        return *this;
    }
    // Declares this type an interface (no base type).
    TypeBuilder& AsInterface() {
        SetKind(TypeKind::Interface);
        SetBase(nullptr);
        return *this;
    }
    // Attaches a marker to the type.
    template <typename A>
    requires std::is_base_of_v<Attribute, A> TypeBuilder& Marker(A marker) {
        static_assert(Detail::SelfDescribed<A>, "a marker class needs its own TOLVANE_CLASS(Name)");
        AddMarker(New<A>(std::move(marker)));
        return *this;
    }
    // Declares T a constructed generic type of the definition `definitionName` over Args.
    template <typename... Args>
    TypeBuilder& Generic(Text definitionName) {
        SetGeneric(std::move(definitionName), {TypeOf<Args>()...});
        return *this;
    }
    // Declares T the array type over E.
    template <typename E>
    TypeBuilder& ArrayOf() {
        SetKind(TypeKind::Array);
        SetArrayOf(TypeOf<E>(), [](std::int32_t length) { return Object(New<T>(length)); });
        return *this;
    }

    // An instance field (a member pointer of T or of a base of T).
    template <typename C, typename M, Detail::MemberOption... Options>
    TypeBuilder& Field(Text name, M C::*pointer, Options&&... options) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to T or a base of T");
        static_assert(Detail::MemberValue<M>, "the field's type cannot be held by an Object");
        auto field = std::make_unique<Detail::InstanceField<T, M>>(static_cast<M T::*>(pointer));
        SetFieldType(*field, TypeOf<M>());
        MemberInfo& added = AddMember(std::move(field), std::move(name), false);
        (Apply(added, std::forward<Options>(options)), ...);
        return *this;
    }
    // A static field.
    template <typename M, Detail::MemberOption... Options>
    TypeBuilder& Field(Text name, M* pointer, Options&&... options) {
        static_assert(Detail::MemberValue<M>, "the field's type cannot be held by an Object");
        auto field = std::make_unique<Detail::StaticField<M>>(pointer);
        SetFieldType(*field, TypeOf<M>());
        MemberInfo& added = AddMember(std::move(field), std::move(name), true);
        (Apply(added, std::forward<Options>(options)), ...);
        return *this;
    }
    // A read-only property: a getter member function of T (or a base), or a static function.
    template <typename G, Detail::MemberOption... Options>
    requires(!Detail::MemberOption<G>) TypeBuilder& Property(Text name, G getter, Options&&... options) {
        return AddProperty(std::move(name), getter, nullptr, std::forward<Options>(options)...);
    }
    // A property with a getter and a setter.
    template <typename G, typename S, Detail::MemberOption... Options>
    requires(!Detail::MemberOption<S>) TypeBuilder& Property(Text name, G getter, S setter, Options&&... options) {
        return AddProperty(std::move(name), getter, setter, std::forward<Options>(options)...);
    }
    // A member of another kind (method, constructor, event, nested type), known by name only.
    template <Detail::MemberOption... Options>
    TypeBuilder& Member(Text name, MemberKind kind, bool isStatic, Options&&... options);
    // A named enumeration value.
    TypeBuilder& Member(Text name, T value) requires std::is_enum_v<T> {
        AddEnumMember(std::move(name), static_cast<std::int64_t>(static_cast<std::underlying_type_t<T>>(value)));
        return *this;
    }
    // Marks an enumeration as bit flags.
    TypeBuilder& Flags() requires std::is_enum_v<T> {
        AddMarker(New<FlagsAttribute>());
        return *this;
    }

private:
    template <typename O>
    static void Apply(MemberInfo& member, O&& option) {
        using D = std::remove_cvref_t<O>;
        if constexpr (std::is_same_v<D, Access>) {
            SetAccess(member, option);
        } else if constexpr (Detail::IsRefType<D>::value) {
            AddMemberMarker(member, option);
        } else {
            static_assert(Detail::SelfDescribed<D>, "a marker class needs its own TOLVANE_CLASS(Name)");
            AddMemberMarker(member, New<D>(std::forward<O>(option)));
        }
    }

    template <typename G, typename S, typename... Options>
    TypeBuilder& AddProperty(Text name, G getter, S setter, Options&&... options) {
        using Get = Detail::Accessor<G>;
        using C = typename Get::Class;
        static_assert(std::is_void_v<C> || std::is_base_of_v<C, T>, "the getter must belong to T or a base");
        static_assert(Detail::MemberValue<typename Get::Value>, "the property's type cannot be held by an Object");
        const Type* setterType = nullptr;
        if constexpr (!std::is_same_v<S, std::nullptr_t>) {
            using Set = Detail::Accessor<S>;
            static_assert(std::is_same_v<typename Set::Class, C>, "getter and setter must both be static or not");
            static_assert(Detail::MemberValue<typename Set::Value>, "the setter's type cannot be held by an Object");
            setterType = TypeOf<typename Set::Value>();
        }
        using Target = std::conditional_t<std::is_void_v<C>, void, T>;
        auto property = std::make_unique<Detail::AccessorProperty<Target, G, S>>(getter, setter);
        SetPropertyTypes(*property, TypeOf<typename Get::Value>(), setterType);
        MemberInfo& added = AddMember(std::move(property), std::move(name), std::is_void_v<C>);
        (Apply(added, std::forward<Options>(options)), ...);
        return *this;
    }
};

namespace Detail {

// A member known by name and kind only.
class NamedMember final : public MemberInfo {
public:
    explicit NamedMember(MemberKind kind) noexcept : MemberInfo(kind) {}
};

// A type whose description names itself.
template <typename T>
concept HasOwnDescribe = requires(TypeBuilder<T>& b) {
    typename T::TolvaneSelf;
    T::Describe(b);
};

// A type described by a free Describe function found next to it.
template <typename T>
concept HasFreeDescribe = requires(TypeBuilder<T>& b) {
    Describe(b);
};

template <typename T>
struct TypeDescriber {
    static void Fill(Type& type) {
        TypeBuilder<T> builder(type);
        if constexpr (requires { typename T::TolvaneSelf; }) {
            static_assert(std::is_same_v<typename T::TolvaneSelf, T>,
                          "this class derives from a described class: add TOLVANE_CLASS(Name) (or TOLVANE_TYPE)");
            T::Describe(builder);
        } else if constexpr (HasFreeDescribe<T>) {
            Describe(builder);
        }
        builder.Finish();
    }
};

}  // namespace Detail

template <typename T>
template <Detail::MemberOption... Options>
TypeBuilder<T>& TypeBuilder<T>::Member(Text name, MemberKind kind, bool isStatic, Options&&... options) {
    MemberInfo& added = AddMember(std::make_unique<Detail::NamedMember>(kind), std::move(name), isStatic);
    (Apply(added, std::forward<Options>(options)), ...);
    return *this;
}

}  // namespace Core

// Declares, inside a class deriving from Core::RefObject, its run-time type and its description
// `static void Describe(Core::TypeBuilder<Name>&)`. Leaves the class in private access.
#define TOLVANE_CLASS(Name)                                                                \
public:                                                                                    \
    using TolvaneSelf = Name;                                                              \
    const ::Core::Type* GetType() const override { return ::Core::TypeOf<TolvaneSelf>(); } \
    static void Describe(::Core::TypeBuilder<TolvaneSelf>& t);                             \
                                                                                           \
private:

// Declares, inside a value type or an interface, its description
// `static void Describe(Core::TypeBuilder<Name>&)`. Leaves the class in private access.
#define TOLVANE_TYPE(Name)                                     \
public:                                                        \
    using TolvaneSelf = Name;                                  \
    static void Describe(::Core::TypeBuilder<TolvaneSelf>& t); \
                                                               \
private:
