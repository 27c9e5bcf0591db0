/*
 * Computes one frame of a skeleton: `Solve` places the bones from parent to child, collects the
 * pictures they show, sorts them and measures their bounds. Holds and spring weights live in
 * `_placed` and last from one `Solve` to the next, while the pictures are rebuilt. `Place` applies
 * the keys, then a hold, then a reach, then a spring, each working on the result of the one
 * before.
 */
#include "engine/skeleton/Pose.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

/// Below this distance and speed a spring is at rest, and its skeleton may sleep.
constexpr float kStill = 0.001f;
constexpr float kShortest = 1e-4f;

/// Turns a bone about its own origin.
void Turn(Affine& bone, float degrees) {
    bone.x = Rotated(bone.x, degrees);
    bone.y = Rotated(bone.y, degrees);
}

/// Turns and lengthens a bone, but does not widen it, until its point `reach` lies on `target`.
void Reach(Affine& bone, Vec2 reach, Vec2 target) {
    const Vec2 from = bone.Vector(reach);
    const Vec2 to = target - bone.origin;
    if (Length(from) < kShortest) return;
    const Vec2 along = Normalized(from);
    // With the reach 2 long and the target 3 away the gain is 0.5: the parts of both axes along
    // the reach grow by half, and those across it stay.
    const float gain = Length(to) / Length(from) - 1;
    bone.x += along * (Dot(bone.x, along) * gain);
    bone.y += along * (Dot(bone.y, along) * gain);
    Turn(bone, SignedAngle(from, to));
}

}  // namespace

Pose::Pose(std::span<const Bone> bones, float scale)
    : _bones(bones),
      _placed(bones.size()),
      _hasSprings(std::ranges::any_of(bones, [](const Bone& bone) { return bone.spring.has_value(); })) {
    _base.toRig = Affine::From({}, 0, {scale, scale});
}

void Pose::Solve(const KeyedPose& keys, std::span<const BoneLook> looks, float seconds) {
    _pictures.clear();
    _isSwinging = false;
    for (BoneIndex bone = 0; bone < std::ssize(_bones); ++bone) {
        Place(bone, keys[bone], seconds);
        Show(bone, keys[bone], looks[bone]);
    }
    std::ranges::sort(_pictures, {}, [this](const PosedPicture& picture) {
        // Bones that inherit one keyed depth tie, and their own depths then decide.
        return std::pair(picture.depth, _bones[picture.bone].depth);
    });
    Measure();
}

void Pose::Place(BoneIndex index, const KeyedBone& keyed, float seconds) {
    const Bone& bone = _bones[index];
    const PlacedBone& parent = bone.parent == kNoBone ? _base : _placed[bone.parent];
    const Offsets& offsets = keyed.offsets;
    PlacedBone& placed = _placed[index];

    placed.toRig = parent.toRig * Affine::From(bone.position + offsets.Shift() / kDrawingUnitsPerUnit,
                                               bone.angle + offsets.Turn(), bone.scale * offsets.Stretch());
    placed.tint = parent.tint * offsets.Tint();
    placed.tint.a *= bone.alpha;
    placed.depth = keyed.depth ? keyed.depth : parent.depth;
    // Only the origin is replaced, so a held bone still turns and stretches with its keys, and its
    // children follow it.
    if (placed.heldAt) placed.toRig.origin = *placed.heldAt;
    if (bone.reaches != kNoBone) Reach(placed.toRig, bone.reach, _placed[bone.reaches].toRig.origin);
    if (bone.spring) Swing(placed, *bone.spring, seconds);
}

// A weight on a damped spring chases the bone's tip, and the bone turns towards the weight.
void Pose::Swing(PlacedBone& placed, const BoneSpring& spring, float seconds) {
    const Vec2 arm = placed.toRig.Vector(spring.tip);
    const Vec2 tip = placed.toRig.origin + arm;
    if (!placed.weight) placed.weight = Weight{tip, {}};
    auto& [position, velocity] = *placed.weight;
    // After a long jump the weight starts no further from the tip than the arm's length.
    position = tip + ClampLength(position - tip, Length(arm));

    const float rate = 2 * kPi * spring.frequency;
    // 2.5 frames are taken as steps of 1, 1 and 0.5. Velocity goes first and position uses the new
    // one, which keeps a stiff spring steadier than the other order.
    for (float left = seconds; left > 0; left -= Time::kFrame) {
        const float step = std::min(left, Time::kFrame);
        velocity += ((tip - position) * (rate * rate) - velocity * (2 * spring.damping * rate)) * step;
        position += velocity * step;
    }
    _isSwinging = _isSwinging || Distance(position, tip) > kStill || Length(velocity) > kStill;

    if (Length(arm) < kShortest) return;
    const float lag = Degrees(Cross(arm, position - tip) / SquaredLength(arm)) * spring.amount;
    // `tanh` bends the lag smoothly towards the limit: with a limit of 35, a lag of 35 turns the
    // bone by about 27 degrees and a huge one by almost 35.
    Turn(placed.toRig, spring.limit * std::tanh(lag / spring.limit));
}

void Pose::Show(BoneIndex index, const KeyedBone& keyed, const BoneLook& look) {
    // A key of `kShowNothing` hides the bone whatever the skin says. `look.shown` must itself be
    // an index or `kShowNothing`.
    const AttachmentIndex shown = keyed.shown == kShowRest ? look.shown : keyed.shown;
    const PlacedBone& placed = _placed[index];
    if (shown == kShowNothing || placed.tint.a <= 0) return;
    const Bone& bone = _bones[index];
    const Attachment& attachment = bone.attachments[shown];
    if (!attachment.sprite) return;
    _pictures.push_back({index, attachment.sprite.Get(), placed.toRig * attachment.toBone, placed.tint * look.color,
                         placed.depth.value_or(static_cast<float>(bone.depth))});
}

void Pose::Measure() {
    std::optional<Rect> bounds;
    for (const PosedPicture& picture : _pictures) {
        const Rect box = picture.toRig.Bounds(picture.sprite->Bounds());
        bounds = bounds ? bounds->Including(box) : box;
    }
    _bounds = bounds.value_or(Rect());
}

bool Pose::Hold(BoneIndex bone, std::optional<Vec2> point) {
    return std::exchange(_placed[bone].heldAt, point) != point;
}

void Pose::Carry(Vec2 distance) {
    for (PlacedBone& placed : _placed) {
        // Weights are kept in the rig's space, so a skeleton that moves 2 to the right puts them 2
        // further left.
        if (placed.weight) placed.weight->position -= distance;
    }
    _isSwinging = true;
}

void Pose::CalmSprings() {
    for (PlacedBone& placed : _placed) placed.weight.reset();
    _isSwinging = false;
}

}  // namespace engine
