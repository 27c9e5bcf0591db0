#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that is walked in insertion order. Lookup is linear, so it suits tables of tens of entries.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// Takes the entries as they are, with no search for equal keys.
    static OrderedMap OfDistinct(std::vector<Entry> entries) {
        OrderedMap map;
        map._entries = std::move(entries);
        return map;
    }

    /// Null when the key is absent. The pointer lasts until the map changes.
    template <class K>
    const Value* Find(const K& key) const {
        for (const Entry& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    template <class K>
    Value* Find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }
    template <class K>
    bool Contains(const K& key) const {
        return Find(key) != nullptr;
    }
    const Value& At(const Key& key) const {
        if (const Value* found = Find(key)) return *found;
        throw std::out_of_range("The map has no such key");
    }
    Value& operator[](const Key& key) {
        if (Value* found = Find(key)) return *found;
        return _entries.emplace_back(key, Value{}).second;
    }
    bool Remove(const Key& key) {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace engine
