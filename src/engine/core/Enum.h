#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The names of an enumeration's values.
class EnumTable {
public:
    /// `names` is the list of enumerators as it stands in the source.
    EnumTable(std::string_view names, std::vector<int> values, bool isFlags);

    /// Flags give "A, B"; a value without a name gives its number.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

    const std::vector<std::string>& Names() const { return _names; }
    const std::vector<int>& Values() const { return _values; }
    bool IsFlags() const { return _isFlags; }

private:
    std::vector<std::string> _names;
    std::vector<int> _values;
    bool _isFlags;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumTableOf(value); };

template <NamedEnum E>
std::string NameOf(E value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> AllValues() {
    std::vector<E> all;
    for (const int value : EnumTableOf(E{}).Values()) all.push_back(static_cast<E>(value));
    return all;
}

/// Whether any of `wanted` is set.
template <NamedEnum E>
constexpr bool HasFlag(E flags, E wanted) {
    return (static_cast<int>(flags) & static_cast<int>(wanted)) != 0;
}

namespace detail {
template <class E>
std::vector<int> EnumValues(std::initializer_list<E> values) {
    std::vector<int> numbers;
    for (const E value : values) numbers.push_back(static_cast<int>(value));
    return numbers;
}
}  // namespace detail

}  // namespace engine

#define ENGINE_ENUM_TABLE(Type, isFlags, ...)                                                                       \
    [[maybe_unused]] inline const ::engine::EnumTable& EnumTableOf(Type) {                                          \
        using enum Type;                                                                                            \
        static const ::engine::EnumTable table(#__VA_ARGS__, ::engine::detail::EnumValues({__VA_ARGS__}), isFlags); \
        return table;                                                                                               \
    }                                                                                                               \
    static_assert(true)

/// Lets content and logs name an enumeration's values: `ENGINE_ENUM(GameMode, Design, Play);`. It goes in the
/// enumeration's namespace, after the class if it is nested in one.
#define ENGINE_ENUM(Type, ...) ENGINE_ENUM_TABLE(Type, false, __VA_ARGS__)

/// The same for bit flags, which content writes as a list. Adds | and &.
#define ENGINE_FLAGS(Type, ...)                                                                 \
    [[maybe_unused]] constexpr Type operator|(Type a, Type b) { return Type(int(a) | int(b)); } \
    [[maybe_unused]] constexpr Type operator&(Type a, Type b) { return Type(int(a) & int(b)); } \
    ENGINE_ENUM_TABLE(Type, true, __VA_ARGS__)
