/*
 * Remembers, per class, the verdict of a cast in a hash table keyed by the address of the
 * type_info. A miss runs the cast, then grows the table if needed, then stores.
 */
#include "engine/schema/KindVerdicts.h"

#include "engine/core/Ref.h"

namespace engine {
namespace {

// Must be a power of two, as PlaceOf masks with size - 1.
constexpr std::size_t kFirstSize = 16;

}  // namespace

bool KindVerdicts::Of(const Entity& entity, Cast cast) {
    const std::type_info* type = &typeid(entity);
    if (!_entries.empty()) {
        const Entry& entry = _entries[PlaceOf(type)];
        if (entry.type == type) return entry.verdict;
    }
    const bool verdict = cast(entity);
    // Keeps half the places free, so that probing ends: the ninth class in 16 places makes 18 > 16
    // and doubles the table.
    if (2 * (_used + 1) > _entries.size()) Grow();
    _entries[PlaceOf(type)] = {type, verdict};
    ++_used;
    return verdict;
}

std::size_t KindVerdicts::PlaceOf(const std::type_info* type) const {
    const std::size_t mask = _entries.size() - 1;
    // Fibonacci hashing of the address, whose low bits are all alike.
    std::size_t place = (reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull >> 32) & mask;
    while (_entries[place].type && _entries[place].type != type) place = (place + 1) & mask;
    return place;
}

void KindVerdicts::Grow() {
    // The mask changes with the size, so each entry needs a new place.
    std::vector<Entry> old = std::move(_entries);
    _entries.assign(old.empty() ? kFirstSize : 2 * old.size(), {});
    for (const Entry& entry : old) {
        if (entry.type) _entries[PlaceOf(entry.type)] = entry;
    }
}

}  // namespace engine
