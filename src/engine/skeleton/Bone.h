#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Sprite;

/// A place in a rig's list of bones. Parents come before their children, and the root is 0.
using BoneIndex = int;
inline constexpr BoneIndex kNoBone = -1;

/// A place in a bone's list of attachments, or one of the two values below.
using AttachmentIndex = int;
inline constexpr AttachmentIndex kShowNothing = -1;
/// Whatever the skin shows on that bone.
inline constexpr AttachmentIndex kShowRest = -2;

/// Rigs are written in the units of their drawing.
inline constexpr float kDrawingUnitsPerUnit = 100;

/// A picture that a bone can show.
struct Attachment {
    std::string name;
    Ref<Sprite> sprite;  ///< May be empty.
    Affine toBone;
};

/// How a bone trails behind the motion of what carries it.
struct BoneSpring {
    float amount = 1;
    float frequency = 2.5f;  ///< Swings a second.
    float damping = 0.35f;   ///< 1 comes to rest without swinging back.
    float limit = 35;        ///< Degrees.
    Vec2 tip;                ///< Where its weight is, in the bone's own space.
};

/// A joint of a rig at rest, in world units and its parent's space.
struct Bone {
    /// Takes an attachment's name, "rest" or "none".
    std::optional<AttachmentIndex> FindAttachment(std::string_view attachment) const;
    /// The words for a name that `FindAttachment` does not know.
    std::string NoSuchAttachment(std::string_view attachment) const;

    std::string name;
    BoneIndex parent = kNoBone;
    Vec2 position;
    float angle = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
    int depth = 0;  ///< Its place in the draw order, from the back.
    std::vector<Attachment> attachments;
    AttachmentIndex shown = kShowNothing;
    std::optional<BoneSpring> spring;
    /// The bone towards which it turns and stretches, and where that lies at rest in this bone's own space.
    BoneIndex reaches = kNoBone;
    Vec2 reach;
};

BoneIndex FindBone(const std::vector<Bone>& bones, std::string_view name);
/// The words for a name that `FindBone` does not know.
std::string NoSuchBone(const std::vector<Bone>& bones, std::string_view name);

}  // namespace engine
