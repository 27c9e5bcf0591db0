/*
 * Places a character in the world and slides it between a hiding and a showing position. Both
 * positions are an authored offset plus an anchor taken from the main camera, so they must be
 * derived again before use whenever an offset or the view changes. The base class decides when to
 * slide, and awaits the routine made here.
 */
#include "WickFramework/characters/InGameCharacter.h"

#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(InGameCharacter);

void InGameCharacter::Describe(Schema<InGameCharacter>& schema) {
    schema.Extends<InGameCharacterBase>()
        .Field("_skeleton", &InGameCharacter::_skeleton)
        .Field("_anchorX", &InGameCharacter::_anchorX)
        .Field("_anchorY", &InGameCharacter::_anchorY)
        .Field("_hidePositionOriginal", &InGameCharacter::_hidePositionOriginal)
        .Field("_showPositionOriginal", &InGameCharacter::_showPositionOriginal)
        .Field("_animationSpeed", &InGameCharacter::_animationSpeed);
}

Ref<Skeleton> InGameCharacter::GetSkeletonComponent() const {
    // Inactive children are searched too, so a skeleton that is switched off is still found.
    return _skeleton ? _skeleton : GetComponentInDescendants<Skeleton>(Inactive::Include);
}

Ref<Puppet> InGameCharacter::Puppet() const { return GetSkeletonComponent(); }

void InGameCharacter::Reset() {
    if (!IsOffscreenCharacter()) return;
    // Must come first: until then _hidePosition does not reflect the authored offset.
    RedefinePositionsByAnchors();
    if (const Ref<Object> holder = GetSkeletonComponent()->GetObject().Parent())
        holder->SetLocalPosition(_hidePosition);
}

void InGameCharacter::RedefinePositionsByAnchors() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec2 anchor = AnchorFromCenter(*camera, _anchorX, _anchorY);
    // With an anchor of (-9, -5), the default offsets give a hiding place of (-19, -18) and a
    // showing place of (-13.4, -6.3).
    _hidePosition = _hidePositionOriginal + anchor;
    _showPosition = _showPositionOriginal + anchor;
}

void InGameCharacter::ChangeHideAndShowPos(std::optional<Vec2> hide, std::optional<Vec2> show) {
    // A position that is not given keeps its present offset.
    _hidePositionOriginal = hide.value_or(_hidePositionOriginal);
    _showPositionOriginal = show.value_or(_showPositionOriginal);
    RedefinePositionsByAnchors();
    GetObject().SetLocalPosition(_hidePosition);
}

void InGameCharacter::ResizeCollider() {
    const Ref<BoxCollider> collider = GetComponent<BoxCollider>();
    // The skeleton's bounds are in world space, while the collider is sized in this object's own
    // space, hence the inverse transform.
    const Vec2 size = GetObject().ToWorld().Inverse().Bounds(GetSkeletonComponent()->Bounds()).Size();
    collider->SetSize(size);
    // Raises the box by half its height so that it stands on the object's origin: a height of 3
    // gives an offset of 1.5.
    collider->SetOffset({0, size.y / 2});
}

Routine InGameCharacter::SlideTo(Vec2 position) {
    tween::Move(*this, GetSkeletonComponent()->GetObject(), position, _animationSpeed).Ease(Ease::OutCubic);
    // The tween runs on its own, so this wait of equal length is what keeps the caller from going
    // on before the slide ends.
    co_await Seconds(_animationSpeed);
}

}  // namespace wick
