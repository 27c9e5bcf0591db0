#pragma once

#include <map>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/graph/Format.h"

namespace engine::graph {

struct Null {};

struct Reference {
    ObjectId id;
};

/// A date and time in the format's short form: ticks, with the kind of clock in the top two bits.
struct PackedDate {
    std::uint64_t bits;
};

/// What a member or an array element holds. Strings, instances and arrays are referred to, also those that stood
/// inline.
using Value = std::variant<Null, bool, std::int64_t, double, PackedDate, Reference>;

struct ClassInfo {
    std::string_view name;
    std::vector<std::string_view> memberNames;
    std::vector<Primitive> memberPrimitives;
};

struct Entry {
    enum class Kind { String, Instance, Array };

    Kind kind = Kind::String;
    std::string_view text;
    const ClassInfo* classInfo = nullptr;
    /// The number of members or elements. A closing run of nulls counts here, but takes no room in `values`.
    std::size_t length = 0;
    std::vector<Value> values;

    Value At(std::size_t index) const { return index < values.size() ? values[index] : Null{}; }
};

/// A stream taken apart, with no knowledge of our types. It points into the bytes that it was parsed from.
struct Document {
    ObjectId root = 0;
    // Trees, not hash tables: a stream chooses its own ids, and could make them all collide.
    std::map<ObjectId, Entry> entries;
    std::map<ObjectId, ClassInfo> classes;
};

/// Raises `FormatError` for a malformed stream. Time and memory are in proportion to the number of bytes.
Document Parse(std::string_view bytes);

}  // namespace engine::graph
