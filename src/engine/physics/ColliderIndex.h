#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Facility.h"
#include "engine/physics/Collider.h"

class b2DynamicTree;

namespace engine::physics {

/// Knows where the live colliders are. One that changes is only noted, and filed anew by the next query.
/// Private to this folder.
class ColliderIndex : public Facility {
public:
    ColliderIndex();
    ~ColliderIndex() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Ignores a collider that is not in the index.
    void MarkChanged(Collider& collider);

    /// The colliders whose bounds may reach into `area`, in order of creation.
    std::vector<Ref<Collider>> Near(const Rect& area);
    /// The same in no order, for a caller whose result does not depend on it: among many, the sort costs.
    std::vector<Ref<Collider>> NearInAnyOrder(const Rect& area);
    std::vector<Ref<Collider>> All() const;

    /// Differs for each collider and each time that it is switched on; 0 while it is off.
    std::uint64_t StayOf(const Ref<Collider>& collider) const;

    /// Those added, removed, moved or reshaped since the last call, in order of creation. Destroyed ones come first.
    std::vector<Ref<Collider>> TakeChanged();

private:
    static constexpr int kNoLeaf = -1;

    struct Entry {
        Ref<Collider> collider;
        std::uint64_t stay = 0;
        int leaf = kNoLeaf;
        bool misfiled = false;
        bool reported = false;
    };

    void RefileChanged();
    void Refile(Entry& entry);
    void Unfile(Entry& entry);

    std::unique_ptr<b2DynamicTree> _tree;
    std::unordered_map<Ref<Collider>, Entry> _entries;
    std::vector<Ref<Collider>> _misfiled;
    std::vector<Ref<Collider>> _changed;
    std::uint64_t _stays = 0;
};

}  // namespace engine::physics
