#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/skeleton/RigAnimation.h"
#include "engine/skeleton/Skin.h"

namespace engine {

/// One picture of a pose.
struct PosedPicture {
    BoneIndex bone = kNoBone;
    const Sprite* sprite = nullptr;
    Affine toRig;
    Color color;
    float depth = 0;
};

/// Where the bones and pictures of one skeleton are, in the rig's space: world units from its drawing's pivot.
class Pose {
public:
    Pose() = default;
    /// The bones must outlive it.
    Pose(std::span<const Bone> bones, float scale);

    /// Places everything. Springs move on by `seconds`.
    void Solve(const KeyedPose& keys, std::span<const BoneLook> looks, float seconds);

    const Affine& BoneToRig(BoneIndex bone) const { return _placed[bone].toRig; }
    /// From back to front.
    const std::vector<PosedPicture>& Pictures() const { return _pictures; }
    const Rect& Bounds() const { return _bounds; }

    /// Holds a bone at a point whatever the animations say, or lets it go. True if that changes anything.
    bool Hold(BoneIndex bone, std::optional<Vec2> point);

    bool HasSprings() const { return _hasSprings; }
    bool IsSwinging() const { return _isSwinging; }
    /// The whole skeleton has moved by this much, and the springs' weights stay behind.
    void Carry(Vec2 distance);
    void CalmSprings();

private:
    struct Weight {
        Vec2 position;
        Vec2 velocity;
    };

    struct PlacedBone {
        Affine toRig;
        Color tint;
        std::optional<float> depth;
        std::optional<Vec2> heldAt;
        std::optional<Weight> weight;
    };

    void Place(BoneIndex index, const KeyedBone& keyed, float seconds);
    void Swing(PlacedBone& placed, const BoneSpring& spring, float seconds);
    void Show(BoneIndex index, const KeyedBone& keyed, const BoneLook& look);
    void Measure();

    std::span<const Bone> _bones;
    PlacedBone _base;
    std::vector<PlacedBone> _placed;
    std::vector<PosedPicture> _pictures;
    Rect _bounds;
    bool _hasSprings = false;
    bool _isSwinging = false;
};

}  // namespace engine
