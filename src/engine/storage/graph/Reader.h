#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/storage/graph/Document.h"

namespace engine::graph {

inline bool IsNull(const Value& value) { return std::holds_alternative<Null>(value); }

/// The value of the instance's member with that name, or nothing when its writer had no such member.
std::optional<Value> FindMember(const Entry& instance, std::string_view name);
Value RequireMember(const Entry& instance, std::string_view name);

bool ToBool(const Value& value);
std::int64_t ToInteger(const Value& value);
double ToNumber(const Value& value);

/// Follows the references of a parsed stream on behalf of the codecs, and raises `FormatError` when one leads to
/// something else than was expected.
///
/// A few bytes can refer to one large object many times, or to the object that holds them. So everything that is
/// built is paid for from an allowance in proportion to the stream, and the depth is limited.
class Reader {
public:
    explicit Reader(std::string_view bytes);

    Value Root() const { return Reference{_document.root}; }

    /// Null reads as the empty text.
    std::string_view String(const Value& value);
    /// `className` is compared without type arguments, whose libraries differ from writer to writer.
    const Entry& Instance(const Value& value, std::string_view className);
    /// Null reads as an empty array.
    const Entry& Array(const Value& value);

    void Spend(std::size_t bytes);

    static constexpr std::uint32_t kNoSlot = UINT32_MAX;
    /// Where each of `names` stands among the instance's members, or kNoSlot where its writer had none of that name.
    /// The answer is kept for the class and the address of `names`, which must outlive the reader, so that the other
    /// instances of a class compare no names; it stays valid as long as the reader.
    std::span<const std::uint32_t> Slots(const Entry& instance, std::span<const std::string_view> names);

    /// Builds the object that `value` refers to, or returns the one built for an earlier reference to it. It is shared
    /// only once it is whole, so a cycle, which would never be freed, runs into the limit on depth.
    template <class T>
    std::shared_ptr<T> Shared(const Value& value, auto build) {
        const Entry& entry = Follow(value);
        if (const std::shared_ptr<void>& built = BuiltOf(entry, typeid(T))) return std::static_pointer_cast<T>(built);
        Spend(sizeof(T));
        auto object = std::make_shared<T>(build());
        // Looked up again, since the build may have filled the slot through a cycle: the first one whole stays.
        if (std::shared_ptr<void>& slot = BuiltOf(entry, typeid(T)); !slot) slot = object;
        return object;
    }

    /// Counts one level of nesting for as long as it lives.
    class Level {
    public:
        explicit Level(Reader& reader);
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
        ~Level() { --_reader._depth; }

    private:
        Reader& _reader;
    };

private:
    /// The slots of one list of names in one class.
    struct Binding {
        const std::string_view* names = nullptr;
        std::vector<std::uint32_t> slots;
    };

    /// What was built of an entry, as the first type that it was read as.
    struct Built {
        const std::type_info* type = nullptr;
        std::shared_ptr<void> object;
    };
    using SharedKey = std::pair<const Entry*, std::type_index>;

    /// Entries are ours, not the stream's, so their addresses can be hashed.
    struct HashOfKey {
        std::size_t operator()(const SharedKey& key) const {
            return std::hash<const Entry*>()(key.first) ^ key.second.hash_code();
        }
    };

    /// The slot of what was built of the entry as that type, empty until it was.
    std::shared_ptr<void>& BuiltOf(const Entry& entry, const std::type_info& type);
    const Entry& Follow(const Value& value) const;

    Document _document;
    std::size_t _allowance;
    int _depth = 0;
    /// For each class, by its ordinal, one binding for each type of record that read it: as a rule one.
    std::vector<std::vector<Binding>> _bindings;
    /// One for each entry, in the document's order: every shared object of a save costs no allocation of its own here.
    std::vector<Built> _built;
    /// An entry read as a second type, which only a stream that is not ours can ask for.
    std::unordered_map<SharedKey, std::shared_ptr<void>, HashOfKey> _builtAsOthers;
};

}  // namespace engine::graph
