#pragma once

#include <map>
#include <span>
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
    /// Classes are numbered from 0 in the order of the stream.
    std::uint32_t ordinal = 0;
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
    /// In the document's `values`.
    std::span<const Value> values;

    Value At(std::size_t index) const { return index < values.size() ? values[index] : Null{}; }
};

/// A stream taken apart, with no knowledge of our types. It points into the bytes that it was parsed from.
struct Document {
    /// The entry with that id, or null.
    const Entry* Find(ObjectId id) const;

    ObjectId root = 0;
    /// In the order of the stream.
    std::vector<Entry> entries;
    std::map<ObjectId, ClassInfo> classes;
    /// The values of every entry, one entry's after another's.
    std::vector<Value> values;

    /// A stream chooses its own ids, and could make them all collide in a hash table. So ids that lie close together,
    /// as a writer gives them, index a table of their entries; others are found by halving a sorted list.
    static constexpr std::uint32_t kNoEntry = UINT32_MAX;
    ObjectId lowestId = 0;
    std::vector<std::uint32_t> entryOfId;
    std::vector<std::pair<ObjectId, std::uint32_t>> sortedIds;
};

/// Raises `FormatError` for a malformed stream. Time and memory are in proportion to the number of bytes.
Document Parse(std::string_view bytes);

}  // namespace engine::graph
