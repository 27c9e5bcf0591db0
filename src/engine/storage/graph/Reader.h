#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/storage/graph/Document.h"

namespace engine::graph {

inline bool IsNull(const Value& value) { return std::holds_alternative<Null>(value); }

/// The value of the instance's member with that name, or nothing when its writer had no such member.
std::optional<Value> FindMember(const Entry& instance, std::string_view name);
/// The same, looking first at `expected`, where a writer that listed the members in the reader's order put it.
std::optional<Value> FindMember(const Entry& instance, std::string_view name, std::size_t expected);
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

    /// Builds the object that `value` refers to, or returns the one built for an earlier reference to it. It is shared
    /// only once it is whole, so a cycle, which would never be freed, runs into the limit on depth.
    template <class T>
    std::shared_ptr<T> Shared(const Value& value, auto build) {
        const SharedKey key{&Follow(value), typeid(T)};
        if (const auto found = _shared.find(key); found != _shared.end()) {
            return std::static_pointer_cast<T>(found->second);
        }
        Spend(sizeof(T));
        auto object = std::make_shared<T>(build());
        _shared.emplace(key, object);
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
    using SharedKey = std::pair<const Entry*, std::type_index>;

    /// Entries are ours, not the stream's, so their addresses can be hashed.
    struct HashOfKey {
        std::size_t operator()(const SharedKey& key) const {
            return std::hash<const Entry*>()(key.first) ^ key.second.hash_code();
        }
    };

    const Entry& Follow(const Value& value) const;

    Document _document;
    std::size_t _allowance;
    int _depth = 0;
    std::unordered_map<SharedKey, std::shared_ptr<void>, HashOfKey> _shared;
};

}  // namespace engine::graph
