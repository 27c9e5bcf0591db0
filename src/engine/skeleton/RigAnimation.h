#pragma once

#include <optional>
#include <vector>

#include "engine/animator/KeyedClip.h"
#include "engine/skeleton/Bone.h"

namespace engine {

/// What the tracks ask of one bone.
struct KeyedBone {
    Offsets offsets;
    AttachmentIndex shown = kShowRest;
    std::optional<float> depth;  ///< Its place in the draw order, if that is changed.
};

using KeyedPose = std::vector<KeyedBone>;

/// A clip bound to the bones of one rig.
class RigAnimation {
public:
    /// Both must outlive it. Throws `ContentError` if the clip names what the bones lack.
    RigAnimation(const KeyedClip& clip, const std::vector<Bone>& bones, std::optional<float> mix);

    const std::string& Name() const { return _clip.name; }
    float Duration() const { return _clip.length; }
    const KeyedClip& Keys() const { return _clip; }
    /// Its own time for fading in, if it has one.
    std::optional<float> Mix() const { return _mix; }
    /// False when it is one still pose.
    bool Moves() const { return _moves; }

    /// Overwrites the channels that it keys.
    void Apply(float progress, KeyedPose& pose) const;

private:
    struct BoundLine {
        const ClipLine* keys;
        BoneIndex bone;
        std::vector<AttachmentIndex> attachments;  ///< For each step of a `show` line.
        std::vector<std::optional<float>> depths;  ///< For each step of an `order` line.
    };

    void Bind(const ClipLine& line, const std::vector<Bone>& bones);

    const KeyedClip& _clip;
    std::optional<float> _mix;
    std::vector<BoundLine> _lines;
    bool _moves = false;
};

}  // namespace engine
