/*
 * Each `Apply` settles on a skeleton and then either moves the object to the bone or holds the
 * bone at the object's position. `_driven` remembers the skeleton on which this follower holds a
 * bone. `LetGo` ends that hold on disabling, on a switch to `Follow` and before a new target is
 * attached.
 */
#include "engine/skeleton/BoneFollower.h"

#include "engine/skeleton/Puppet.h"
#include "engine/skeleton/Puppeteer.h"

namespace engine {

ENGINE_REGISTER(BoneFollower);

void BoneFollower::Describe(Schema<BoneFollower>& schema) {
    schema.Shorthand("bone")
        .Field("skeleton", &BoneFollower::_skeleton)
        .Field("bone", &BoneFollower::_bone)
        .Field("mode", &BoneFollower::_mode)
        .Field("rotation", &BoneFollower::_followsRotation)
        .Field("scale", &BoneFollower::_followsScale);
}

void BoneFollower::OnValidate() {
    const Ref<Puppet> target = Target();
    if (target && target->Rig()) target->Rig()->CheckBone(BoneName());
}

void BoneFollower::OnEnable() { Use<Puppeteer>().Add(*this); }

void BoneFollower::Attach(Ref<Puppet> skeleton, std::string bone) {
    // Has to come before the new names are stored, since it releases the bone that `BoneName`
    // gives now.
    LetGo();
    _skeleton = skeleton;
    _bone = std::move(bone);
    Apply();
}

void BoneFollower::SetMode(BoneMode mode) {
    _mode = mode;
    if (mode == BoneMode::Follow) LetGo();
}

void BoneFollower::SetFollowsRotation(bool follows) {
    if (_followsRotation && !follows) GetObject().SetLocalAngle(0);
    _followsRotation = follows;
}

Ref<Puppet> BoneFollower::Target() const {
    const Ref<Object> parent = GetObject().Parent();
    return _skeleton || !parent ? _skeleton : parent->GetComponentInAncestors<Puppet>();
}

void BoneFollower::Apply() {
    // A skeleton found among the ancestors is kept, so moving the object under another one later
    // does not change it.
    const Ref<Puppet> target = _skeleton = Target();
    if (!target || !target->HasBone(BoneName())) return;
    if (_mode == BoneMode::Follow) return Follow(*target);
    target->Hold(BoneName(), Vec2(GetObject().Position()));
    _driven = target;
}

// Only what differs is written, so that a still bone does not keep waking the colliders that it carries.
void BoneFollower::Follow(const Puppet& skeleton) {
    Object& object = GetObject();
    const Affine frame = object.Parent() ? object.Parent()->ToWorld() : Affine();
    // A parent scaled to 0 on an axis has no inverse, so the object stays as it is.
    if (frame.Determinant() == 0) return;
    const Affine local = frame.Inverse() * skeleton.BoneToWorld(BoneName());

    if (!Approximately(Vec2(object.LocalPosition()), local.origin)) object.SetLocalPosition(local.origin);
    // By its y axis, which a mirrored bone keeps.
    const Quat rotation = FromAngle(SignedAngle({0, 1}, local.y));
    if (_followsRotation && rotation != object.LocalRotation()) object.SetLocalRotation(rotation);
    // The mirroring that the angle leaves out goes into x here. Axes 2 long under a rig scale of 2
    // give a scale of 1.
    const Vec2 scale = Vec2(Length(local.x) * Sign(local.Determinant()), Length(local.y)) / skeleton.Rig()->Scale();
    if (_followsScale && !Approximately(Vec2(object.LocalScale()), scale)) object.SetLocalScale(scale);
}

void BoneFollower::LetGo() {
    if (_driven) _driven->Hold(BoneName(), std::nullopt);
    _driven = nullptr;
}

}  // namespace engine
