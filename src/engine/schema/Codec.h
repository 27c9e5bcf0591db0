#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/schema/ClassInfo.h"

namespace engine {

template <class T>
class Schema;
template <class T>
const ClassInfo& ClassOf();

/// How a type is read from content (`Read`) and shown to tools (`Show`). A type that holds references also has `Copy`,
/// which remaps them in a clone. Specialise it for a type with a notation of its own; a plain struct only needs a
/// `Describe`, and an enumeration ENGINE_ENUM.
template <class T>
struct Codec;

template <class T>
void CopyValue(const T& from, T& to, const CloneMap& map) {
    if constexpr (requires { Codec<T>::Copy(from, to, map); }) {
        Codec<T>::Copy(from, to, map);
    } else {
        to = from;
    }
}

template <class T>
T ReadValue(const Node& node, ContentReader& reader) {
    T value{};
    Codec<T>::Read(node, value, reader);
    return value;
}

/// Vectors are lists, or one number for all parts; a Vec3 may leave z out. A Rect is [x, y, width, height] from its
/// lower left corner. A Color is "#RRGGBB", "#RRGGBBAA", a list of 3 or 4 numbers, white, black or clear.
#define ENGINE_PLAIN_CODEC(Type, Parse)                                                                     \
    Type Parse(const Node& node);                                                                           \
    template <>                                                                                             \
    struct Codec<Type> {                                                                                    \
        static void Read(const Node& node, Type& value, ContentReader& /*reader*/) { value = Parse(node); } \
        static Node Show(const Type& value);                                                                \
    }
ENGINE_PLAIN_CODEC(bool, ParseBool);
ENGINE_PLAIN_CODEC(std::string, ParseText);
ENGINE_PLAIN_CODEC(Vec2, ParseVec2);
ENGINE_PLAIN_CODEC(Vec2i, ParseVec2i);
ENGINE_PLAIN_CODEC(Vec3, ParseVec3);
ENGINE_PLAIN_CODEC(Vec4, ParseVec4);
ENGINE_PLAIN_CODEC(Rect, ParseRect);
ENGINE_PLAIN_CODEC(Color, ParseColor);
ENGINE_PLAIN_CODEC(Curve, ParseCurve);
#undef ENGINE_PLAIN_CODEC

int ParseEnumValue(const Node& node, const EnumTable& table);

template <std::integral T>
struct Codec<T> {
    static void Read(const Node& node, T& value, ContentReader& /*reader*/) { value = static_cast<T>(node.AsInt()); }
    static Node Show(T value) { return static_cast<int>(value); }
};

template <std::floating_point T>
struct Codec<T> {
    static void Read(const Node& node, T& value, ContentReader& /*reader*/) { value = node.AsFloat(); }
    static Node Show(T value) { return static_cast<float>(value); }
};

template <NamedEnum T>
struct Codec<T> {
    static void Read(const Node& node, T& value, ContentReader& /*reader*/) {
        value = static_cast<T>(ParseEnumValue(node, EnumTableOf(T{})));
    }
    static Node Show(T value) { return NameOf(value); }
};

/// For a class that reads a notation of its own.
template <>
struct Codec<Node> {
    static void Read(const Node& node, Node& value, ContentReader& /*reader*/) { value = node; }
    static Node Show(const Node& value) { return value; }
};

/// The path of an object, of a component's object, or of an asset; nothing for an empty reference.
Node ShowReference(const Ref<Entity>& target);

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Node& node, Ref<T>& value, ContentReader& reader) {
        value = reader.Resolve(node, RefKind::Of<T>()).template As<T>();
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& map) {
        to = std::is_base_of_v<Asset, T> ? from : map(from.template As<Entity>()).template As<T>();
    }
    static Node Show(const Ref<T>& value) { return ShowReference(value.template As<Entity>()); }
};

/// A record: a plain struct with a `Describe`.
template <class T>
    requires(!std::derived_from<T, Entity> && requires { &T::Describe; })
struct Codec<T> {
    static void Read(const Node& node, T& value, ContentReader& reader) { ClassOf<T>().Read(node, &value, reader); }
    static void Copy(const T& from, T& to, const CloneMap& map) { ClassOf<T>().Copy(&from, &to, map); }
    static Node Show(const T& value) { return ClassOf<T>().Show(&value); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Node& node, std::optional<T>& value, ContentReader& reader) {
        value.reset();
        if (!node.IsNull()) Codec<T>::Read(node, value.emplace(), reader);
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CloneMap& map) {
        to.reset();
        if (from) CopyValue(*from, to.emplace(), map);
    }
    static Node Show(const std::optional<T>& value) { return value ? Codec<T>::Show(*value) : Node(); }
};

namespace detail {

template <class T, class List>
Node ShowList(const List& values) {
    Node list = Node::List();
    for (const T& value : values) list.Add(Codec<T>::Show(value));
    return list;
}

/// The key of a map's entry, as a value that stands on the entry's line.
Node KeyOf(const Node& entry);
void RequireCount(const Node& list, std::size_t count);

template <class Map, class Key, class Value>
struct MapCodec {
    static void Read(const Node& node, Map& map, ContentReader& reader) {
        map.clear();
        for (const Node& entry : node.AsMap())
            Codec<Value>::Read(entry, map[ReadValue<Key>(KeyOf(entry), reader)], reader);
    }
    static void Copy(const Map& from, Map& to, const CloneMap& clones) {
        to.clear();
        for (const auto& [key, value] : from) {
            Key copiedKey{};
            CopyValue(key, copiedKey, clones);
            CopyValue(value, to[copiedKey], clones);
        }
    }
    static Node Show(const Map& map) {
        Node shown = Node::Map();
        for (const auto& [key, value] : map) {
            const Node name = Codec<Key>::Show(key);
            shown.Set(name.IsScalar() ? name.AsText() : "", Codec<Value>::Show(value));
        }
        return shown;
    }
};

}  // namespace detail

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Node& node, std::vector<T>& values, ContentReader& reader) {
        values.clear();
        for (const Node& item : node.AsList()) values.push_back(ReadValue<T>(item, reader));
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map) {
        to.clear();
        to.reserve(from.size());
        for (const T& item : from) {
            T copy{};
            CopyValue(item, copy, map);
            to.push_back(std::move(copy));
        }
    }
    static Node Show(const std::vector<T>& values) { return detail::ShowList<T>(values); }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(const Node& node, std::array<T, N>& values, ContentReader& reader) {
        detail::RequireCount(node, N);
        for (std::size_t i = 0; i < N; ++i) Codec<T>::Read(node.AsList()[i], values[i], reader);
    }
    static void Copy(const std::array<T, N>& from, std::array<T, N>& to, const CloneMap& map) {
        for (std::size_t i = 0; i < N; ++i) CopyValue(from[i], to[i], map);
    }
    static Node Show(const std::array<T, N>& values) { return detail::ShowList<T>(values); }
};

template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> : detail::MapCodec<OrderedMap<Key, Value>, Key, Value> {};

template <class Key, class Value, class Less>
struct Codec<std::map<Key, Value, Less>> : detail::MapCodec<std::map<Key, Value, Less>, Key, Value> {};

}  // namespace engine
