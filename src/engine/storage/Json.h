#pragma once

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/storage/JsonValue.h"
#include "engine/storage/PlainRecord.h"

namespace engine {
namespace json {

template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
JsonValue Encode(const T& value) {
    if constexpr (std::same_as<T, bool> || std::floating_point<T> || std::same_as<T, std::string>) {
        return JsonValue(value);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        return JsonValue(static_cast<std::int64_t>(value));
    } else if constexpr (kIsOptional<T>) {
        return value ? Encode(*value) : JsonValue();
    } else if constexpr (PlainRecord<T>) {
        JsonValue::Object members;
        auto add = [&](const char* name, auto member) { members.push_back({name, Encode(value.*member)}); };
        T::ListMembers(add);
        return JsonValue(std::move(members));
    } else {
        JsonValue::Array elements;
        for (const auto& element : value) elements.push_back(Encode<typename T::value_type>(element));
        return JsonValue(std::move(elements));
    }
}

template <class T>
T Decode(const JsonValue& value) {
    if constexpr (std::same_as<T, bool>) {
        return value.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(Decode<std::underlying_type_t<T>>(value));
    } else if constexpr (std::integral<T>) {
        if (!std::in_range<T>(value.AsInteger())) throw JsonError("A whole number is out of range");
        return static_cast<T>(value.AsInteger());
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(value.AsNumber());
    } else if constexpr (std::same_as<T, std::string>) {
        return value.AsString();
    } else if constexpr (kIsOptional<T>) {
        return value.IsNull() ? T() : T(Decode<typename T::value_type>(value));
    } else if constexpr (PlainRecord<T>) {
        T record{};
        auto fill = [&]<class Member, class Owner>(const char* name, Member Owner::* member) {
            const JsonValue* found = value.Find(name);
            if (found && !found->IsNull()) record.*member = Decode<Member>(*found);
        };
        T::ListMembers(fill);
        return record;
    } else {
        T elements;
        for (const JsonValue& element : value.AsArray()) elements.push_back(Decode<typename T::value_type>(element));
        return elements;
    }
}

}  // namespace json

/// The JSON text of a record, its members in the order listed. They may be booleans, numbers, enumerations (written
/// as numbers), strings, records, and vectors and optionals of these.
template <PlainRecord T>
std::string ToJson(const T& record, JsonLayout layout = JsonLayout::Compact) {
    return json::Encode(record).Print(layout);
}

/// Reads a record. Members that are missing or null keep their defaults, and unknown ones are ignored.
/// Raises `JsonError` for text that is not JSON, and for a value of the wrong kind.
template <PlainRecord T>
T FromJson(std::string_view text) {
    return json::Decode<T>(JsonValue::Parse(text));
}

}  // namespace engine
