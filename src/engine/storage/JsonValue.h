#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Text that is not JSON, or a value of the wrong kind.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonLayout { Compact, Pretty };

/// A JSON document or a part of one. Objects keep the order of their members. For records, use `Json.h`.
class JsonValue {
public:
    struct Member;
    using Array = std::vector<JsonValue>;
    using Object = std::vector<Member>;

    JsonValue();
    explicit JsonValue(bool value);
    explicit JsonValue(std::int64_t value);
    explicit JsonValue(double value);
    /// Prints as the shortest decimal that reads back as the same float.
    explicit JsonValue(float value);
    explicit JsonValue(std::string value);
    explicit JsonValue(Array value);
    explicit JsonValue(Object value);

    static JsonValue Parse(std::string_view text);
    /// Numbers that are not finite print as null.
    std::string Print(JsonLayout layout = JsonLayout::Compact) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }

    /// Each raises `JsonError` for a value of another kind. An integer is also a number, and 2.0 an integer.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// The member of this object with that name, or null.
    const JsonValue* Find(std::string_view name) const;

private:
    friend struct JsonPrinter;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

struct JsonValue::Member {
    std::string name;
    JsonValue value;
};

}  // namespace engine
