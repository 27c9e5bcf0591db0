#include "engine/storage/graph/Document.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/storage/graph/Cursor.h"

namespace engine::graph {
namespace {

/// Runs of nulls are the one thing that is larger in memory than in the stream. They may add this many slots, and one
/// more for each byte.
constexpr std::size_t kFreeNulls = 4096;

/// Ids that span no more than this many times their number are looked up in a table.
constexpr std::int64_t kDenseIds = 4;

/// What our own saves hold for each byte, near enough, so that the lists are made at their size at once: an entry for
/// every 24 bytes and a value for every 10. Another stream can only make them grow as they would have anyway.
constexpr std::size_t kBytesPerEntry = 24;
constexpr std::size_t kBytesPerValue = 10;

class Parser {
public:
    explicit Parser(std::string_view bytes) : _in(bytes), _nullsLeft(kFreeNulls + bytes.size()) {
        _document.entries.reserve(bytes.size() / kBytesPerEntry);
        _document.values.reserve(bytes.size() / kBytesPerValue);
        _firstValues.reserve(bytes.size() / kBytesPerEntry);
        _ids.reserve(bytes.size() / kBytesPerEntry);
    }

    Document Run() {
        ReadHeader();
        for (RecordType type = NextRecord(); type != RecordType::End; type = NextRecord()) ReadEntry(type);
        // The values are all in place now, and stay where they are.
        for (std::size_t index = 0; index < _firstValues.size(); ++index) {
            Entry& entry = _document.entries[index];
            entry.values = std::span(_document.values).subspan(_firstValues[index], entry.values.size());
        }
        IndexIds();
        return std::move(_document);
    }

    void ReadHeader() {
        if (_in.Take<RecordType>() != RecordType::Header) throw FormatError("The stream has no header");
        _document.root = _in.Take<ObjectId>();
        _in.Take<ObjectId>();
        if (_in.Take<std::int32_t>() != kMajorVersion || _in.Take<std::int32_t>() != kMinorVersion) {
            throw FormatError("The stream has an unknown version");
        }
    }

    /// Passes over library records: classes are known by name alone.
    RecordType NextRecord() {
        auto type = _in.Take<RecordType>();
        for (; type == RecordType::Library; type = _in.Take<RecordType>()) {
            _in.Take<ObjectId>();
            _in.Text();
        }
        return type;
    }

    Reference ReadEntry(RecordType type) {
        if (++_depth > kDeepestNesting) throw FormatError("The stream is nested too deeply");
        const auto id = _in.Take<ObjectId>();
        Entry entry = ReadEntryBody(type, id);
        // The values were gathered apart, since those of the entries inside came first; until the end, the span holds
        // only their number.
        std::vector<Value>& slots = _slots[_depth];
        _firstValues.push_back(_document.values.size());
        _document.values.insert(_document.values.end(), slots.begin(), slots.end());
        entry.values = std::span<const Value>(static_cast<const Value*>(nullptr), slots.size());
        slots.clear();
        _document.entries.push_back(std::move(entry));
        _ids.push_back(id);
        --_depth;
        return {id};
    }

    void IndexIds() {
        if (_ids.empty()) return;
        const auto [lowest, highest] = std::ranges::minmax(_ids);
        const std::int64_t range = std::int64_t{highest} - lowest + 1;
        if (range <= kDenseIds * std::ssize(_ids)) {
            _document.lowestId = lowest;
            _document.entryOfId.assign(static_cast<std::size_t>(range), Document::kNoEntry);
            for (std::size_t index = 0; index < _ids.size(); ++index) {
                std::uint32_t& entry = _document.entryOfId[static_cast<std::size_t>(_ids[index] - lowest)];
                if (entry != Document::kNoEntry) TwoWithId(_ids[index]);
                entry = static_cast<std::uint32_t>(index);
            }
            return;
        }
        for (std::size_t index = 0; index < _ids.size(); ++index) {
            _document.sortedIds.emplace_back(_ids[index], static_cast<std::uint32_t>(index));
        }
        std::ranges::sort(_document.sortedIds);
        const auto twin =
            std::ranges::adjacent_find(_document.sortedIds, {}, &std::pair<ObjectId, std::uint32_t>::first);
        if (twin != _document.sortedIds.end()) TwoWithId(twin->first);
    }

    [[noreturn]] static void TwoWithId(ObjectId id) {
        throw FormatError(fmt::format("Two objects have the id {}", id));
    }

    Entry ReadEntryBody(RecordType type, ObjectId id) {
        switch (type) {
            case RecordType::String: return ReadString();
            case RecordType::ClassWithId: return ReadInstance(FindClass(_in.Take<ObjectId>()));
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: return ReadInstance(ReadClass(type, id));
            case RecordType::Array: return ReadGeneralArray();
            case RecordType::PrimitiveArray: return ReadPrimitiveArray();
            case RecordType::ObjectArray:
            case RecordType::StringArray: return ReadElements(_in.Count(), Primitive::None);
            default: throw FormatError(fmt::format("A record of type {} is out of place", static_cast<int>(type)));
        }
    }

    Entry ReadString() {
        Entry entry;
        entry.text = _in.Text();
        return entry;
    }

    const ClassInfo& FindClass(ObjectId id) const {
        const auto found = _document.classes.find(id);
        if (found == _document.classes.end()) throw FormatError(fmt::format("No class was declared as {}", id));
        return found->second;
    }

    const ClassInfo& ReadClass(RecordType type, ObjectId id) {
        ClassInfo info;
        info.ordinal = static_cast<std::uint32_t>(_document.classes.size());
        info.name = _in.Text();
        const std::size_t count = _in.Count();
        while (info.memberNames.size() < count) info.memberNames.push_back(_in.Text());
        if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes) {
            for (const char kind : _in.Bytes(count)) {
                info.memberPrimitives.push_back(ReadTypeDetails(static_cast<SlotKind>(kind)));
            }
        }
        info.memberPrimitives.resize(count, Primitive::None);
        if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers) _in.Take<ObjectId>();
        return _document.classes.emplace(id, std::move(info)).first->second;
    }

    /// Returns the primitive that such a slot holds bare, without a record round it.
    Primitive ReadTypeDetails(SlotKind kind) {
        switch (kind) {
            case SlotKind::Primitive: return ReadPrimitiveType();
            case SlotKind::PrimitiveArray: ReadPrimitiveType(); break;
            case SlotKind::SystemClass: _in.Text(); break;
            case SlotKind::Class:
                _in.Text();
                _in.Take<ObjectId>();
                break;
            case SlotKind::String:
            case SlotKind::Object:
            case SlotKind::ObjectArray:
            case SlotKind::StringArray: break;
            default: throw FormatError("A member is of an unknown kind");
        }
        return Primitive::None;
    }

    Primitive ReadPrimitiveType() {
        const auto primitive = _in.Take<Primitive>();
        if (primitive == Primitive::None) throw FormatError("A primitive is of an unknown type");
        return primitive;
    }

    Entry ReadInstance(const ClassInfo& info) {
        Entry entry;
        entry.kind = Entry::Kind::Instance;
        entry.classInfo = &info;
        entry.length = info.memberNames.size();
        ReadSlots(entry, [&](std::size_t index) { return info.memberPrimitives[index]; });
        return entry;
    }

    Entry ReadPrimitiveArray() {
        const std::size_t length = _in.Count();
        return ReadElements(length, ReadPrimitiveType());
    }

    Entry ReadGeneralArray() {
        const auto shape = _in.Take<ArrayShape>();
        if (shape > ArrayShape::RectangularWithOffset) throw FormatError("An array has an unknown shape");
        const std::size_t rank = _in.Count();
        std::uint64_t length = 1;
        for (std::size_t dimension = 0; dimension < rank; ++dimension) {
            length *= _in.Count();
            if (length > INT32_MAX) throw FormatError("An array is too long");
        }
        if (shape >= ArrayShape::SingleWithOffset) _in.Bytes(rank * sizeof(std::int32_t));
        return ReadElements(length, ReadTypeDetails(_in.Take<SlotKind>()));
    }

    Entry ReadElements(std::size_t length, Primitive primitive) {
        Entry entry;
        entry.kind = Entry::Kind::Array;
        entry.length = length;
        ReadSlots(entry, [&](std::size_t) { return primitive; });
        return entry;
    }

    /// Reserves nothing: a declared length is believed only as far as there are bytes to fill it. The values go to the
    /// gathering place of the entry's depth.
    void ReadSlots(Entry& entry, auto primitiveAt) {
        std::vector<Value>& slots = _slots[_depth];
        while (slots.size() < entry.length) {
            if (const Primitive primitive = primitiveAt(slots.size()); primitive != Primitive::None) {
                slots.push_back(ReadPrimitive(primitive));
                continue;
            }
            const RecordType type = NextRecord();
            if (type != RecordType::NullRun && type != RecordType::ShortNullRun) {
                slots.push_back(ReadValue(type));
                continue;
            }
            const std::size_t run = type == RecordType::NullRun ? _in.Count() : _in.Take<std::uint8_t>();
            if (run == entry.length - slots.size()) return;
            AppendNulls(entry, slots, run);
        }
    }

    void AppendNulls(const Entry& entry, std::vector<Value>& slots, std::size_t run) {
        if (run > std::min(entry.length - slots.size(), _nullsLeft)) throw FormatError("A run of nulls is too long");
        _nullsLeft -= run;
        slots.resize(slots.size() + run);
    }

    Value ReadValue(RecordType type) {
        switch (type) {
            case RecordType::Null: return Null{};
            case RecordType::Reference: return Reference{_in.Take<ObjectId>()};
            case RecordType::TypedPrimitive: return ReadPrimitive(ReadPrimitiveType());
            default: return ReadEntry(type);
        }
    }

    /// Characters and decimals read as null: no record of ours has one, so they need only be passed over.
    Value ReadPrimitive(Primitive primitive) {
        switch (primitive) {
            case Primitive::Boolean: return _in.Take<std::uint8_t>() != 0;
            case Primitive::Byte: return ReadInteger<std::uint8_t>();
            case Primitive::SByte: return ReadInteger<std::int8_t>();
            case Primitive::Int16: return ReadInteger<std::int16_t>();
            case Primitive::UInt16: return ReadInteger<std::uint16_t>();
            case Primitive::Int32: return ReadInteger<std::int32_t>();
            case Primitive::UInt32: return ReadInteger<std::uint32_t>();
            case Primitive::Int64:
            case Primitive::UInt64:
            case Primitive::TimeSpan: return ReadInteger<std::int64_t>();
            case Primitive::Single: return static_cast<double>(_in.Take<float>());
            case Primitive::Double: return _in.Take<double>();
            case Primitive::DateTime: return _in.Take<PackedDate>();
            case Primitive::Char: SkipCharacter(); return Null{};
            case Primitive::Decimal: _in.Text(); return Null{};
            default: throw FormatError("A primitive is of an unknown type");
        }
    }

    template <class T>
    Value ReadInteger() {
        return static_cast<std::int64_t>(_in.Take<T>());
    }

    /// The leading ones of a UTF-8 character's first byte count its bytes.
    void SkipCharacter() {
        const int bytes = std::countl_one(_in.Take<std::uint8_t>());
        if (bytes > 1) _in.Bytes(static_cast<std::size_t>(bytes - 1));
    }

    Cursor _in;
    Document _document;
    std::size_t _nullsLeft;
    int _depth = 0;
    /// For each depth, the values of the entry that is read there. They are kept for their capacity.
    std::array<std::vector<Value>, kDeepestNesting + 1> _slots;
    /// Where each entry's values begin in the document's, and its id.
    std::vector<std::size_t> _firstValues;
    std::vector<ObjectId> _ids;
};

}  // namespace

const Entry* Document::Find(ObjectId id) const {
    if (!entryOfId.empty()) {
        const std::int64_t offset = std::int64_t{id} - lowestId;
        if (offset < 0 || offset >= std::ssize(entryOfId)) return nullptr;
        const std::uint32_t index = entryOfId[static_cast<std::size_t>(offset)];
        return index == kNoEntry ? nullptr : &entries[index];
    }
    const auto found = std::ranges::lower_bound(sortedIds, id, {}, &std::pair<ObjectId, std::uint32_t>::first);
    return found != sortedIds.end() && found->first == id ? &entries[found->second] : nullptr;
}

Document Parse(std::string_view bytes) { return Parser(bytes).Run(); }

}  // namespace engine::graph
