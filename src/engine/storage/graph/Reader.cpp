/*
 * Turns the untyped values of a parsed stream into checked ones, raising `FormatError` where the
 * kind does not fit. References are resolved through `Follow`, after which the accessors test the
 * entry that was found. Texts, instances and shared objects are charged to one allowance, which is
 * set at construction and can only shrink. Bindings and built objects are kept in tables parallel
 * to the document's classes and entries, so those must not change once the reader exists.
 */
#include "engine/storage/graph/Reader.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine::graph {
namespace {

// A stream of 1,000 bytes may thus spend 1,048,576 + 64,000 = 1,112,576 bytes. The fixed part
// leaves small streams room.
constexpr std::size_t kFreeAllowance = 1024 * 1024;
constexpr std::size_t kAllowancePerByte = 64;

// The held alternative must match exactly; nothing is converted here.
template <class T>
T Expect(const Value& value, std::string_view description) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw FormatError(fmt::format("Expected {}", description));
}

// The character after the name must open the type arguments, so "Item[...]" matches "Item" but
// "ItemList" does not.
bool IsClass(std::string_view fullName, std::string_view name) {
    return fullName.starts_with(name) && (fullName.size() == name.size() || fullName[name.size()] == '[');
}

}  // namespace

// The entry must be an instance, since others have no class. A missing member gives no value,
// whereas one in the closing run of nulls gives `Null`.
std::optional<Value> FindMember(const Entry& instance, std::string_view name) {
    const std::vector<std::string_view>& names = instance.classInfo->memberNames;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return {};
    return instance.At(static_cast<std::size_t>(found - names.begin()));
}

Value RequireMember(const Entry& instance, std::string_view name) {
    if (const std::optional<Value> value = FindMember(instance, name)) return *value;
    throw FormatError(fmt::format("The member {} is missing", name));
}

bool ToBool(const Value& value) { return Expect<bool>(value, "a flag"); }

std::int64_t ToInteger(const Value& value) { return Expect<std::int64_t>(value, "a whole number"); }

// Whole numbers are accepted too; beyond 2^53 in magnitude they may be rounded.
double ToNumber(const Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return static_cast<double>(*integer);
    return Expect<double>(value, "a number");
}

// The document is declared first in the class and so is parsed first; the two tables take their
// sizes from it.
Reader::Reader(std::string_view bytes)
    : _document(Parse(bytes)),
      _allowance(kFreeAllowance + kAllowancePerByte * bytes.size()),
      _bindings(_document.classes.size()),
      _built(_document.entries.size()) {}

// The charge falls due at each reading, so a text referred to ten times is paid for ten times. The
// view lasts as long as the bytes given to the constructor.
std::string_view Reader::String(const Value& value) {
    if (IsNull(value)) return {};
    const Entry& entry = Follow(value);
    if (entry.kind != Entry::Kind::String) throw FormatError("Expected a text");
    Spend(entry.text.size());
    return entry.text;
}

const Entry& Reader::Instance(const Value& value, std::string_view className) {
    const Entry& entry = Follow(value);
    if (entry.kind != Entry::Kind::Instance || !IsClass(entry.classInfo->name, className)) {
        throw FormatError(fmt::format("Expected an object of the type {}", className));
    }
    // The extra one makes an instance without members cost something too. The length includes
    // closing nulls, which take no room in the document.
    Spend(1 + entry.length);
    return entry;
}

const Entry& Reader::Array(const Value& value) {
    static const Entry kEmpty;
    if (IsNull(value)) return kEmpty;
    const Entry& entry = Follow(value);
    if (entry.kind != Entry::Kind::Array) throw FormatError("Expected an array");
    return entry;
}

std::span<const std::uint32_t> Reader::Slots(const Entry& instance, std::span<const std::string_view> names) {
    std::vector<Binding>& bindings = _bindings[instance.classInfo->ordinal];
    // Lists of names are told apart by address, not content: an equal list elsewhere gets a
    // binding of its own.
    const auto bound = std::ranges::find(bindings, names.data(), &Binding::names);
    if (bound != bindings.end()) return bound->slots;
    // Our own files list the members in the reader's order, so that each is found at its first look.
    const std::vector<std::string_view>& members = instance.classInfo->memberNames;
    Binding binding{names.data(), {}};
    binding.slots.reserve(names.size());
    // With names a, b, c and members a, c, the slots become 0, `kNoSlot`, 1: a is in place, b is
    // not found, and c is found by the search.
    for (std::size_t index = 0; index < names.size(); ++index) {
        const bool isInPlace = index < members.size() && members[index] == names[index];
        const auto found =
            isInPlace ? members.begin() + static_cast<std::ptrdiff_t>(index) : std::ranges::find(members, names[index]);
        binding.slots.push_back(found == members.end() ? kNoSlot : static_cast<std::uint32_t>(found - members.begin()));
    }
    // A moved list keeps its elements where they are, so the spans given out before stay valid.
    return bindings.emplace_back(std::move(binding)).slots;
}

void Reader::Spend(std::size_t bytes) {
    // Compared before subtracting, because the unsigned allowance would otherwise wrap round to a
    // huge one. Spending exactly what is left is allowed.
    if (bytes > _allowance) throw FormatError("The stream describes far more than it holds");
    _allowance -= bytes;
}

Reader::Level::Level(Reader& reader) : _reader(reader) {
    // Tested before counting: when a constructor throws, its destructor does not run, so a level
    // counted by then would never be given back.
    if (reader._depth >= kDeepestNesting) throw FormatError("The objects are nested too deeply, or in a circle");
    ++reader._depth;
}

std::shared_ptr<void>& Reader::BuiltOf(const Entry& entry, const std::type_info& type) {
    // The index comes from the entry's address, so the entry must be an element of the document's
    // own list.
    Built& built = _built[static_cast<std::size_t>(&entry - _document.entries.data())];
    if (!built.type) built.type = &type;
    if (*built.type == type) return built.object;
    // This creates an empty slot at the first request. References into the map survive its growth,
    // so a returned slot stays valid.
    return _builtAsOthers[{&entry, type}];
}

// Null is not a reference and raises here, so callers that accept null must test for it first.
const Entry& Reader::Follow(const Value& value) const {
    const ObjectId id = Expect<Reference>(value, "an object").id;
    const Entry* found = _document.Find(id);
    if (!found) throw FormatError(fmt::format("There is no object with the id {}", id));
    return *found;
}

}  // namespace engine::graph
