/*
 * Places a posed rig in the world and draws it, sharing the work with its enabled parts. Skeleton
 * and parts all draw through Paint, which goes through the same pictures and takes those that
 * PartOf assigns to the caller. The parts enter and leave the list of enabled ones by themselves.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/skeleton/SkeletonPart.h"

namespace engine {

ENGINE_REGISTER(Skeleton);

void Skeleton::Describe(Schema<Skeleton>& schema) {
    schema.Extends<Renderer>().Field("flipX", &Skeleton::_flipX);
    DescribePuppet(schema);
}

void Skeleton::OnCopiedFrom(const Component& original) { CopyPuppet(static_cast<const Skeleton&>(original)); }

void Skeleton::OnEnable() {
    Renderer::OnEnable();
    EnablePuppet();
}

std::vector<Ref<SkeletonPart>> Skeleton::Parts() const {
    std::vector<Ref<SkeletonPart>> parts = GetComponentsInDescendants<SkeletonPart>(Inactive::Include);
    // A part below a nested skeleton belongs to that one and is left out.
    std::erase_if(parts, [this](const Ref<SkeletonPart>& part) { return part->Whole() != this; });
    return parts;
}

PosedMesh Skeleton::Mesh() const {
    PosedMesh mesh;
    for (const PosedPicture& picture : CurrentPose().Pictures()) mesh.Add(picture, RigToWorld());
    return mesh;
}

Affine Skeleton::RigToWorld() const {
    Affine toWorld = GetObject().ToWorld();
    // Mirrors about the pivot before the object's transform applies: the rig's point (2, 1) lands
    // where (-2, 1) would.
    if (_flipX) toWorld.x = -toWorld.x;
    return toWorld;
}

Rect Skeleton::Bounds() const { return RigToWorld().Bounds(CurrentPose().Bounds()); }

// Culling makes do with the loose bounds, so that a skeleton out of sight need not be posed every
// frame.
Rect Skeleton::CullingBounds() const { return RigToWorld().Bounds(LooseBounds()); }

void Skeleton::Draw(Painter& painter) { Paint(painter, nullptr); }

void Skeleton::Paint(Painter& painter, const SkeletonPart* part) const {
    // Drawing is what counts as being seen, by the skeleton or by a part, and it keeps the springs
    // going.
    NoteSeen();
    const Affine toWorld = RigToWorld();
    for (const PosedPicture& picture : CurrentPose().Pictures()) {
        if (PartOf(picture.bone) == part) painter.DrawSprite(*picture.sprite, toWorld * picture.toRig, picture.color);
    }
}

const SkeletonPart* Skeleton::PartOf(BoneIndex bone) const {
    if (_enabledParts.empty()) return nullptr;
    // Climbs from the bone to the root, so the nearest listed bone decides: if one part lists
    // "arm" and another the "hand" on it, a finger goes with the hand. When two parts list the
    // same bone, the one enabled first gets it.
    for (const std::vector<Bone>& bones = Rig()->Bones(); bone != kNoBone; bone = bones[bone].parent) {
        for (const Ref<SkeletonPart>& part : _enabledParts) {
            if (part->Lists(bones[bone].name)) return part.Get();
        }
    }
    return nullptr;
}

}  // namespace engine
