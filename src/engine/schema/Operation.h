/*
 * Wraps a method or function as an operation that can be called with a list of std::any. Read
 * makes such an argument from content and Pack from a typed value; Unpack turns it back into the
 * parameter when the operation is invoked. All three must agree on the type `Carried`, since
 * any_cast throws for any other.
 */
#pragma once

#include <any>
#include <functional>
#include <span>

#include "engine/schema/Codec.h"

namespace engine::detail {

/// The entity itself if it is of this kind, else its object or a component of that object; else empty.
Ref<Entity> Related(const Ref<Entity>& entity, const RefKind& kind);

/// How a value travels from content, or from a raised event, to a parameter of an operation.
template <class T>
struct Argument {
    using Carried = T;
    static std::any Pack(const T& value) { return value; }
    static std::any Read(const Node& node, ContentReader& reader) { return ReadValue<T>(node, reader); }
    static const T& Unpack(const std::any& packed) { return std::any_cast<const T&>(packed); }
};

template <class T>
struct Argument<Ref<T>> {
    using Carried = Ref<Entity>;
    static std::any Pack(const Ref<T>& value) { return value.template As<Entity>(); }
    static std::any Read(const Node& node, ContentReader& reader) { return reader.Resolve(node, RefKind::Of<T>()); }
    // The entity carried need not be of class T: Related may lead from it to its object or to
    // another component there.
    static Ref<T> Unpack(const std::any& packed) {
        return Related(std::any_cast<const Carried&>(packed), RefKind::Of<T>()).template As<T>();
    }
};

template <std::derived_from<Entity> T>
struct Argument<T> : Argument<Ref<T>> {
    // A Ref<Entity> takes a pointer that is not const, whatever the parameter promised.
    static std::any Pack(const T& value) { return Ref<Entity>(const_cast<T*>(&value)); }
    static T& Unpack(const std::any& packed) { return *Argument<Ref<T>>::Unpack(packed); }
};

// Carried as a std::string, so that the text is owned by the argument and the view stays valid
// during the call.
template <>
struct Argument<std::string_view> : Argument<std::string> {
    static std::any Pack(std::string_view value) { return std::string(value); }
};

// `const std::string&` and `std::string` thus travel alike.
template <class P>
using ArgumentFor = Argument<std::remove_cvref_t<P>>;

template <class Target, class... Params>
struct OperationMaker {
    template <class Function>
    static OperationInfo Make(std::string name, Function function) {
        // Parameters are listed in the order of the signature, and `arguments` must follow the
        // same order.
        return {std::move(name),
                {{&typeid(typename ArgumentFor<Params>::Carried), &ArgumentFor<Params>::Read}...},
                [function](Entity& target, std::span<const std::any> arguments) {
                    // The cast to a reference throws std::bad_cast when the target is of another
                    // class.
                    Call(function, dynamic_cast<Target&>(target), arguments, std::index_sequence_for<Params...>());
                }};
    }

    template <class Function, std::size_t... I>
    static void Call(Function function, Target& target, [[maybe_unused]] std::span<const std::any> arguments,
                     std::index_sequence<I...>) {
        // Each parameter takes the argument at its own index, so the caller must pass at least as
        // many as there are parameters. std::invoke accepts methods and free functions alike, and
        // a result is dropped.
        static_cast<void>(std::invoke(function, target, ArgumentFor<Params>::Unpack(arguments[I])...));
    }
};

}  // namespace engine::detail
