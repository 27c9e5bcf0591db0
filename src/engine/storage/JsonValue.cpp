/*
 * Translates between JSON text and `JsonValue` with nlohmann's ordered document as the step in
 * between. `Parse` lets the library build a document and copies it with `FromDocument`; `Print`
 * builds one with `JsonPrinter` and dumps it. Both copies recurse once per level of nesting, which
 * is why parsing limits the depth. The typed accessors end in `Expect`, which throws `JsonError`
 * when the value is of another kind.
 */
#include "engine/storage/JsonValue.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

constexpr int kDeepestNesting = 64;
constexpr int kPrettyIndent = 4;
constexpr int kNoIndent = -1;
// Up to 2^53 a double holds every whole number exactly; above it, neighbours start to merge.
constexpr double kLargestExactInteger = 0x1p53;

/// Plain widening would print 0.1f as 0.10000000149011612.
double WidenKeepingDigits(float value) {
    // fmt writes the shortest digits that identify the float, and these are read again as a
    // double: 0.1f becomes "0.1" and then the double 0.1.
    const std::string digits = fmt::format("{}", value);
    double wide = value;
    std::from_chars(digits.data(), digits.data() + digits.size(), wide);
    return wide;
}

// The parser calls this as it goes, so throwing stops it before the whole text is read.
// `JsonError` is not one of the library's exceptions and passes the catch in `Parse` unchanged.
// Returning true keeps the parsed part.
bool RefuseDeepNesting(int depth, Document::parse_event_t, Document&) {
    if (depth > kDeepestNesting) throw JsonError("The JSON text is nested too deeply");
    return true;
}

JsonValue FromDocument(const Document& node) {
    if (node.is_boolean()) return JsonValue(node.get<bool>());
    // Must come before the integer test, which accepts unsigned numbers too. 9223372036854775808,
    // one above the largest signed value, becomes a double and does not wrap to a negative.
    if (node.is_number_unsigned() && node.get<std::uint64_t>() > INT64_MAX) return JsonValue(node.get<double>());
    if (node.is_number_integer()) return JsonValue(node.get<std::int64_t>());
    if (node.is_number()) return JsonValue(node.get<double>());
    if (node.is_string()) return JsonValue(node.get<std::string>());
    if (node.is_array()) {
        JsonValue::Array elements;
        for (const Document& element : node) elements.push_back(FromDocument(element));
        return JsonValue(std::move(elements));
    }
    if (node.is_object()) {
        JsonValue::Object members;
        for (const auto& member : node.items()) members.push_back({member.key(), FromDocument(member.value())});
        return JsonValue(std::move(members));
    }
    // What remains is null.
    return {};
}

template <class T>
const T& Expect(const auto& variant, std::string_view description) {
    if (const T* value = std::get_if<T>(&variant)) return *value;
    throw JsonError(fmt::format("Expected {}", description));
}

}  // namespace

// Stands outside the unnamed namespace because `JsonValue` names it as a friend.
struct JsonPrinter {
    static Document ToDocument(const JsonValue& value) { return std::visit(JsonPrinter{}, value._value); }

    Document operator()(std::monostate) const { return nullptr; }
    // Takes booleans, numbers and strings; the overloads for null, arrays and objects are not
    // templates and win over it.
    Document operator()(const auto& scalar) const { return scalar; }

    Document operator()(const JsonValue::Array& elements) const {
        Document array = Document::array();
        for (const JsonValue& element : elements) array.push_back(ToDocument(element));
        return array;
    }

    Document operator()(const JsonValue::Object& members) const {
        Document object = Document::object();
        // Two members of the same name print as one, with the later value in the earlier place.
        for (const auto& [name, value] : members) object[name] = ToDocument(value);
        return object;
    }
};

// Holds the variant's first alternative, `std::monostate`, which is null.
JsonValue::JsonValue() = default;
JsonValue::JsonValue(bool value) : _value(value) {}
JsonValue::JsonValue(std::int64_t value) : _value(value) {}
JsonValue::JsonValue(double value) : _value(value) {}
JsonValue::JsonValue(float value) : _value(WidenKeepingDigits(value)) {}
JsonValue::JsonValue(std::string value) : _value(std::move(value)) {}
JsonValue::JsonValue(Array value) : _value(std::move(value)) {}
JsonValue::JsonValue(Object value) : _value(std::move(value)) {}

JsonValue JsonValue::Parse(std::string_view text) {
    try {
        return FromDocument(Document::parse(text, RefuseDeepNesting));
    } catch (const Document::exception& error) {
        throw JsonError(error.what());
    }
}

std::string JsonValue::Print(JsonLayout layout) const {
    const int indent = layout == JsonLayout::Pretty ? kPrettyIndent : kNoIndent;
    // Bytes that are not valid UTF-8 print as the replacement character, where the default handler
    // would throw. Other non-ASCII text is written as it is, not escaped.
    return JsonPrinter::ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

bool JsonValue::AsBool() const { return Expect<bool>(_value, "true or false"); }

std::int64_t JsonValue::AsInteger() const {
    const double* number = std::get_if<double>(&_value);
    // 2.0 passes and gives 2, while 2.5, 1e300 and NaN fall through to `Expect`, which throws
    // because the value is a double. The bound also keeps the cast from overflowing.
    if (number && std::abs(*number) <= kLargestExactInteger && *number == std::trunc(*number)) {
        return static_cast<std::int64_t>(*number);
    }
    return Expect<std::int64_t>(_value, "a whole number");
}

double JsonValue::AsNumber() const {
    // Integers beyond 2^53 may be rounded here.
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>(_value, "a number");
}

const std::string& JsonValue::AsString() const { return Expect<std::string>(_value, "a text"); }

const JsonValue::Array& JsonValue::AsArray() const { return Expect<Array>(_value, "an array"); }

const JsonValue::Object& JsonValue::AsObject() const { return Expect<Object>(_value, "an object"); }

// Searches in order and throws if this is not an object. The pointer leads into this value, so it
// must not outlive it.
const JsonValue* JsonValue::Find(std::string_view name) const {
    for (const Member& member : AsObject()) {
        if (member.name == name) return &member.value;
    }
    return nullptr;
}

}  // namespace engine
