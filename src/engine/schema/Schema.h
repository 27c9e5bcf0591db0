#pragma once

#include <bit>

#include "engine/core/Facility.h"
#include "engine/schema/Codec.h"
#include "engine/schema/Operation.h"

namespace engine {

namespace detail {

template <class M>
bool IsEmptyValue(const void* value) {
    const M& held = *static_cast<const M*>(value);
    if constexpr (requires { held.empty(); }) {
        return held.empty();
    } else if constexpr (std::is_class_v<M> && requires { static_cast<bool>(held); }) {
        return !static_cast<bool>(held);
    } else {
        return false;
    }
}

template <class M>
inline constexpr FieldType kFieldType{
    [](const Node& node, void* value, ContentReader& reader) { Codec<M>::Read(node, *static_cast<M*>(value), reader); },
    [](const void* from, void* to, const CloneMap& map) {
        CopyValue(*static_cast<const M*>(from), *static_cast<M*>(to), map);
    },
    [](const void* value) -> Node { return Codec<M>::Show(*static_cast<const M*>(value)); },
    IsEmptyValue<M>,
};

}  // namespace detail

/// Marks a reference that, when content leaves it empty, leads to what the owner's own object holds: the object itself
/// for a `Ref<Object>`, else its first component of that class. It is filled as the content is read, before any check
/// and hook, and again before `OnCreate` for a component that code added. It stays empty when the object has none.
struct OrOwn {};
inline constexpr OrOwn kOrOwn;

/// What a class tells content about itself, in `static void Describe(Schema<T>& schema)`. A class without a Describe of
/// its own has that of its base; one with its own names its base with `Extends`.
template <class T>
class Schema {
public:
    explicit Schema(ClassInfo& info) : _info(info) {}

    /// Takes over the fields, operations and execution order of a base class.
    template <class Base>
    Schema& Extends() {
        const ClassInfo& base = ClassOf<Base>();
        _info.bases.push_back({&base, [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); }});
        _info.executionOrder = base.executionOrder;
        _info.isService = base.isService;
        _info.fillsOwn = _info.fillsOwn || base.fillsOwn;
        return *this;
    }

    /// Content may set it, and a clone takes it over.
    template <class M, class Class>
    Schema& Field(std::string name, M Class::* member) {
        return Add<M>(std::move(name), member, FieldInfo::Use::Optional);
    }
    /// Content must set it, and not to nothing.
    template <class M, class Class>
    Schema& Required(std::string name, M Class::* member) {
        return Add<M>(std::move(name), member, FieldInfo::Use::Required);
    }
    /// A reference that content may set, and that otherwise leads to the owner's own object (`kOrOwn`).
    template <class R, class Class>
    Schema& Field(std::string name, Ref<R> Class::* member, OrOwn /*fallback*/) {
        Add<Ref<R>>(std::move(name), member, FieldInfo::Use::Optional);
        return FallBackOnOwn<R>();
    }
    /// The same, and the content fails when neither gives it one.
    template <class R, class Class>
    Schema& Required(std::string name, Ref<R> Class::* member, OrOwn /*fallback*/) {
        Add<Ref<R>>(std::move(name), member, FieldInfo::Use::Required);
        return FallBackOnOwn<R>();
    }
    /// Run-time state that only the driver's `find` reads.
    template <class M, class Class>
    Schema& Shown(std::string name, M Class::* member) {
        return Add<M>(std::move(name), member, FieldInfo::Use::ShownOnly);
    }
    /// Lets content write this one field's value in place of the whole map.
    Schema& Shorthand(std::string field) {
        _info.shorthand = std::move(field);
        return *this;
    }

    /// Content may bind events to it. A name may be given several times, with different numbers of parameters.
    template <class Class, class Result, class... Params>
    Schema& Operation(std::string name, Result (Class::*method)(Params...)) {
        return Add(detail::OperationMaker<T, Params...>::Make(std::move(name), method));
    }
    template <class Class, class Result, class... Params>
    Schema& Operation(std::string name, Result (Class::*method)(Params...) const) {
        return Add(detail::OperationMaker<T, Params...>::Make(std::move(name), method));
    }
    /// For overloads and default arguments: `schema.Operation("Show", +[](Lid& lid) { lid.Show(); })`.
    template <class Result, class... Params>
    Schema& Operation(std::string name, Result (*function)(T&, Params...)) {
        return Add(detail::OperationMaker<T, Params...>::Make(std::move(name), function));
    }

    /// Lower orders get their hooks first. The default is 0.
    Schema& ExecutionOrder(int order) {
        _info.executionOrder = order;
        return *this;
    }
    /// A bound event may call it from anywhere: the target is then the first one in the loaded scenes.
    Schema& Service() {
        _info.isService = true;
        return *this;
    }

private:
    template <class M>
    Schema& Add(std::string name, M T::* member, FieldInfo::Use use) {
        const auto locate = [](void* self, std::ptrdiff_t bits) -> void* {
            return &(static_cast<T*>(self)->*std::bit_cast<M T::*>(bits));
        };
        _info.fields.push_back(
            {std::move(name), use, &detail::kFieldType<M>, std::bit_cast<std::ptrdiff_t>(member), locate});
        return *this;
    }
    /// For the field added last.
    template <class R>
    Schema& FallBackOnOwn() {
        FieldInfo& field = _info.fields.back();
        field.ownKind = &RefKind::Of<R>();
        field.setOwn = [](void* value, const Ref<Entity>& entity) { *static_cast<Ref<R>*>(value) = entity.As<R>(); };
        _info.fillsOwn = true;
        return *this;
    }
    Schema& Add(OperationInfo operation) {
        _info.operations.push_back(std::move(operation));
        return *this;
    }

    ClassInfo& _info;
};

namespace detail {

template <class T, class Describer>
void DescribeWith(ClassInfo& info, void (*describe)(Schema<Describer>&)) {
    Schema<T> schema(info);
    if constexpr (std::same_as<T, Describer>) {
        describe(schema);
    } else {
        schema.template Extends<Describer>();
    }
}

}  // namespace detail

template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo described = [] {
        ClassInfo info;
        info.name = ShortName(typeid(T));
        if constexpr (std::is_polymorphic_v<T>) info.kind = &RefKind::Of<T>();
        if constexpr (std::derived_from<T, Entity> && std::is_default_constructible_v<T>) {
            info.create = []() -> Entity* { return new T(); };
        }
        if constexpr (requires { &T::Describe; }) detail::DescribeWith<T>(info, &T::Describe);
        return info;
    }();
    return described;
}

}  // namespace engine

/// Makes a component or asset class known to content and to the driver's `find`. Goes in its .cpp.
#define ENGINE_REGISTER(Class) ENGINE_AT_START(::engine::ClassInfo::Register(typeid(Class), &::engine::ClassOf<Class>))
/// The same, when another namespace has a class of that name.
#define ENGINE_REGISTER_AS(Class, name) \
    ENGINE_AT_START(::engine::ClassInfo::Register(typeid(Class), &::engine::ClassOf<Class>, name))
