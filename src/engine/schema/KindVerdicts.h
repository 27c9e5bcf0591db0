#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

class Entity;

/// Whether entities of each class are of one kind, found by a cast the first time that a class is met and then looked
/// up by the class alone, since an entity's class never changes. A cast walks the class's bases, which costs most where
/// it fails: among the thousands of components of a crowded house, nearly always. Main thread only, as entities are.
class KindVerdicts {
public:
    using Cast = bool (*)(const Entity& entity);

    bool Of(const Entity& entity, Cast cast);

private:
    struct Entry {
        const std::type_info* type = nullptr;
        bool verdict = false;
    };

    std::size_t PlaceOf(const std::type_info* type) const;
    void Grow();

    /// Open addressing; the size is a power of two and never more than half full.
    std::vector<Entry> _entries;
    std::size_t _used = 0;
};

}  // namespace engine
