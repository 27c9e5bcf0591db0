/*
 * Turns what the tracks play and what the skins show into a solved pose, as late as possible. A
 * change of skin, track or held bone marks the pose stale and raises its version; the next reader
 * of the current pose solves it, and later readers reuse the result. Advance moves the tracks on
 * once a frame and solves by itself only when springs have to move. That is why the pose, its keys
 * and the counters are mutable: const getters refresh them.
 */
#include "engine/skeleton/Puppet.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/Puppeteer.h"

namespace engine {
namespace {

/// A skeleton that was not drawn for longer than this counts as out of sight.
constexpr int kFramesInSight = 2;
/// Out of sight it is posed only this often, and its bounds are widened for what it may do in between.
constexpr int kFramesBetweenGlances = 10;
constexpr float kLooseMargin = 0.5f;
/// A longer step in one frame is a jump to another place, which nothing trails behind.
constexpr float kLongestStep = 3;

}  // namespace

void Puppet::SetRig(Ref<engine::Rig> rig) {
    _rig = rig;
    StartAfresh();
}

// The rig may be null, and then no name is checked. A bad name throws before anything is reset.
void Puppet::ValidatePuppet() {
    if (_rig) {
        _rig->CheckSkin(_startingSkin);
        _rig->CheckAnimation(_startingAnimation);
    }
    StartAfresh();
}

void Puppet::CopyPuppet(const Puppet& original) {
    // Starting afresh also marks the pose stale, so the looks copied below are used at the next
    // solve. The original's tracks are not copied; the clone plays the starting animation.
    StartAfresh();
    _skinName = original._skinName;
    _looks = original._looks;
}

void Puppet::EnablePuppet() {
    // Forgets where it was when last enabled, so a move made while disabled does not swing the
    // springs.
    _lastPosition.reset();
    Use<Puppeteer>().Add(*this);
}

void Puppet::StartAfresh() {
    RemoveAll();
    _pose = _rig ? Pose(_rig->Bones(), _rig->Scale()) : Pose();
    // The new pose is not solved yet, so this makes the next LooseBounds solve it rather than
    // measure it as it is.
    _framesSinceSolved = kFramesBetweenGlances;
    SetSkin(HasSkin(_startingSkin) ? _startingSkin : Skin::kDefault);
    if (HasAnimation(_startingAnimation)) Play(0, _startingAnimation, _startsLooping);
}

bool Puppet::HasAnimation(std::string_view name) const { return _rig && _rig->FindAnimation(name); }

float Puppet::DurationOf(std::string_view name) const { return HasAnimation(name) ? Require(name).Duration() : 0.0f; }

const std::string& Puppet::CurrentName(int track) const {
    static const std::string kNothing;
    const Ref<TrackEntry> entry = Current(track);
    return entry ? entry->Name() : kNothing;
}

const RigAnimation& Puppet::Require(std::string_view animation) const {
    if (const RigAnimation* found = _rig ? _rig->FindAnimation(animation) : nullptr) return *found;
    throw std::invalid_argument(Format("There is no animation '{}' in {}", animation, _rig ? _rig->Path() : "no rig"));
}

Ref<TrackEntry> Puppet::Play(int track, std::string_view name, bool loop) {
    const RigAnimation& animation = Require(name);
    // Require has thrown if there is no rig, so _rig can be used here. The mix is looked up before
    // Start replaces what is playing.
    return Start(track, &animation, loop, _rig->Mix(PlayingOn(track), animation));
}

Ref<TrackEntry> Puppet::Queue(int track, std::string_view name, bool loop, float delay) {
    const RigAnimation& animation = Require(name);
    return Append(track, &animation, loop, _rig->Mix(LastOn(track), animation), delay);
}

Ref<TrackEntry> Puppet::PlayEmpty(int track, float mix) { return Start(track, nullptr, false, mix); }

Ref<TrackEntry> Puppet::QueueEmpty(int track, float mix, float delay) {
    return Append(track, nullptr, false, mix, delay);
}

bool Puppet::HasSkin(std::string_view name) const { return _rig && _rig->FindSkin(name); }

void Puppet::SetSkin(std::string_view name) {
    const std::string skin(name);
    // An unknown name leaves the skin name empty, and Dress skips it, so only the default skin is
    // worn.
    CombineSkins(HasSkin(skin) ? skin : "", {&skin, 1});
}

void Puppet::CombineSkins(std::string name, std::span<const std::string> skins) {
    Dress(skins);
    _skinName = std::move(name);
    Invalidate();
}

void Puppet::Dress(std::span<const std::string> skins) {
    _looks.clear();
    if (!_rig) return;
    // One look for each bone, in the rig's order, so that a bone's index also finds its look.
    for (const Bone& bone : _rig->Bones()) _looks.push_back({bone.shown, {}});
    // The default skin goes on first and the named ones over it, so a skin need only list what
    // differs. The rig adds a default skin when its text has none, so this needs no null check.
    _rig->FindSkin(Skin::kDefault)->Dress(_looks);
    for (const std::string& name : skins) {
        if (const Skin* skin = _rig->FindSkin(name)) skin->Dress(_looks);
    }
}

BoneIndex Puppet::IndexOf(std::string_view bone) const { return _rig ? FindBone(_rig->Bones(), bone) : kNoBone; }

bool Puppet::HasBone(std::string_view name) const { return IndexOf(name) != kNoBone; }

Affine Puppet::BoneToWorld(std::string_view name) const {
    const BoneIndex bone = IndexOf(name);
    if (bone == kNoBone) throw std::invalid_argument(Format("There is no bone '{}'", name));
    return RigToWorld() * CurrentPose().BoneToRig(bone);
}

void Puppet::Hold(std::string_view name, std::optional<Vec2> worldPoint) {
    const BoneIndex bone = IndexOf(name);
    if (bone == kNoBone) return;
    // The pose keeps held points in the rig's space. An empty point is passed on as it is.
    if (worldPoint) worldPoint = RigToWorld().Inverse().Point(*worldPoint);
    if (_pose.Hold(bone, worldPoint)) Invalidate();
}

// Picks up changes on the tracks. Whoever reads the pose or its version goes through here first,
// or they would see the state before the latest Play.
void Puppet::NoteChanges() const {
    if (TakeChange()) Invalidate();
}

void Puppet::Invalidate() const {
    _isStale = true;
    ++_poseVersion;
}

int Puppet::PoseVersion() const {
    NoteChanges();
    return _poseVersion;
}

const Pose& Puppet::CurrentPose() const {
    NoteChanges();
    // Zero seconds, because asking for the pose must not move time on; MoveSprings passes the real
    // step.
    if (_isStale) Solve(0);
    return _pose;
}

Rect Puppet::LooseBounds() const {
    // Uses the last solved pose, however stale, until ten frames have passed without a solve. Then
    // it asks for the current one, and solving sets the count back to 0.
    const Pose& pose = _framesSinceSolved >= kFramesBetweenGlances ? CurrentPose() : _pose;
    return pose.Bounds().Grown(kLooseMargin);
}

void Puppet::Solve(float seconds) const {
    // Cleared for each solve, so a channel that no track keys any more falls back to its default.
    _keys.assign(_looks.size(), {});
    ApplyTracks(_keys);
    _pose.Solve(_keys, _looks, seconds);
    _isStale = false;
    _framesSinceSolved = 0;
}

void Puppet::Advance(float seconds) {
    _framesSinceSolved = std::min(_framesSinceSolved + 1, kFramesBetweenGlances);
    // Stops at 3, one above the limit, which is enough for the comparison in MoveSprings and keeps
    // the count from growing for ever.
    _framesUnseen = std::min(_framesUnseen + 1, kFramesInSight + 1);
    // Speed scales the tracks only; the springs below run on unscaled time.
    AdvanceTracks(seconds * _speed);
    if (_pose.HasSprings() && seconds > 0) MoveSprings(seconds);
}

void Puppet::MoveSprings(float seconds) {
    const Affine toWorld = RigToWorld();
    // Stores the new position and takes the old one. On the first frame after enabling there is
    // none, so the step is zero.
    const Vec2 from = std::exchange(_lastPosition, toWorld.origin).value_or(toWorld.origin);
    // The share of the movement that springs feel, in the rig's space. On an unscaled object, a
    // move of 4 with an inertia of 0.5 gives 2, which is under the longest step of 3 and so no
    // jump.
    const Vec2 step = toWorld.Inverse().Vector((toWorld.origin - from) * _inertia);
    if (_framesUnseen > kFramesInSight || Length(step) > kLongestStep) {
        // Asked before the springs are calmed: a pose solved while they swung no longer holds
        // afterwards.
        if (_pose.IsSwinging()) Invalidate();
        _pose.CalmSprings();
        return;
    }
    if (step != Vec2(0)) _pose.Carry(step);
    NoteChanges();
    // Nothing changed and the springs are at rest, so the last pose still stands and the solve is
    // saved.
    if (!_isStale && !_pose.IsSwinging()) return;
    // Swinging changes the pose even if no track did, so the version must rise here too. The solve
    // then clears the stale mark, and readers later in the frame get this result.
    Invalidate();
    Solve(seconds);
}

}  // namespace engine
