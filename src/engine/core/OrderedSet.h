#pragma once

#include <algorithm>
#include <initializer_list>
#include <unordered_set>
#include <vector>

namespace engine {

/// A set that is walked in insertion order. Adding and looking up take constant time. A change invalidates iterators,
/// so walk a copy when the walk may make one.
template <class T>
class OrderedSet {
public:
    OrderedSet() = default;
    OrderedSet(std::initializer_list<T> elements) {
        for (const T& element : elements) Add(element);
    }

    bool Contains(const T& element) const { return _index.contains(element); }

    /// Whether the element is new.
    bool Add(T element) {
        if (!_index.insert(element).second) return false;
        _elements.push_back(std::move(element));
        return true;
    }

    /// Whether the element was there.
    bool Remove(const T& element) {
        if (_index.erase(element) == 0) return false;
        _elements.erase(std::find(_elements.begin(), _elements.end(), element));
        return true;
    }

    void RemoveIf(auto predicate) {
        std::erase_if(_elements, [&](const T& element) { return predicate(element) && _index.erase(element); });
    }

    /// Makes room for that many elements, so that adding them allocates only for each one's place in the index.
    void Reserve(std::size_t count) {
        _elements.reserve(count);
        _index.reserve(count);
    }

    void clear() {
        _index.clear();
        _elements.clear();
    }
    bool empty() const { return _elements.empty(); }
    std::size_t size() const { return _elements.size(); }
    auto begin() const { return _elements.begin(); }
    auto end() const { return _elements.end(); }

private:
    std::vector<T> _elements;
    std::unordered_set<T> _index;
};

}  // namespace engine
