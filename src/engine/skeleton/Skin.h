#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/Node.h"
#include "engine/skeleton/Bone.h"

namespace engine {

/// What one bone looks like while no animation says otherwise.
struct BoneLook {
    AttachmentIndex shown = kShowNothing;
    Color color;
};

/// A named set of changes to the looks of a rig's bones.
class Skin {
public:
    /// Every rig has this one, and wears it under any other.
    static constexpr const char* kDefault = "default";

    /// Reads an entry of a rig's `skins`. Sprites that it names by path are added to the bones.
    Skin(const Node& text, std::vector<Bone>& bones);
    explicit Skin(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    /// `looks` has one entry for each bone.
    void Dress(std::vector<BoneLook>& looks) const;

private:
    struct Change {
        BoneIndex bone = kNoBone;
        AttachmentIndex shown = kShowRest;
        std::optional<Color> color;
    };

    std::string _name;
    std::vector<Change> _changes;
};

}  // namespace engine
