/*
 * Zooms the map between its small place and a big one over an overlay. A tap on the small map
 * starts ZoomIn, and the StartZoomOut operation starts ZoomOut; both go through StartZoom, which
 * ends whatever zoom is still running. The colliders decide what can be touched in each state, and
 * all three are off while the map moves. MapOverlay is a separate component that raises an event
 * when its own collider is tapped.
 */
#include "minigames/map/GamesMapZoom.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kBigScale = 0.95f;
constexpr Vec2 kBigPosition{0, -0.1f};

}  // namespace

ENGINE_REGISTER(GamesMapZoom);
ENGINE_REGISTER(MapOverlay);

void GamesMapZoom::Describe(Schema<GamesMapZoom>& schema) {
    schema.Extends<Component>()
        .Required("_mapOverlay", &GamesMapZoom::_mapOverlay)
        .Required("_scrollCollider", &GamesMapZoom::_scrollCollider)
        .Required("_tapCollider", &GamesMapZoom::_tapCollider)
        .Required("_overlayCollider", &GamesMapZoom::_overlayCollider)
        .Required("_smallMapFrame", &GamesMapZoom::_smallMapFrame)
        .Required("_bigMapFrame", &GamesMapZoom::_bigMapFrame)
        .Operation("StartZoomOut", &GamesMapZoom::StartZoomOut);
}

void GamesMapZoom::OnCreate() {
    _mapOverlay->SetActive(false);
    SetColliders(false, true, false);
    _smallMapFrame->SetActive(true);
    _bigMapFrame->SetActive(false);
    // The small place and size are noted once, before any zoom, so ZoomOut finds its way back even
    // from a ZoomIn cut short.
    _originalPosition = GetObject().Position();
    _originalScale = GetObject().LocalScale();
}

void GamesMapZoom::OnUpdate() {
    if (_tap.Tapped(_tapCollider)) StartZoom(true);
}

void GamesMapZoom::StartZoomOut() { StartZoom(false); }

void GamesMapZoom::StartZoom(bool in) {
    // Tweens and routine must both end: old tweens would pull against the new ones, and an old
    // routine would still switch the colliders after its wait.
    tween::KillAll(GetObject());
    _zoomRoutine.Stop();
    _zoomRoutine = StartRoutine(in ? ZoomIn() : ZoomOut());
}

Routine GamesMapZoom::ZoomIn() {
    _mapOverlay->SetActive(true);
    _smallMapFrame->SetActive(false);
    _bigMapFrame->SetActive(true);
    SetColliders(false, false, false);
    // Only x and y change; the map keeps its own depth.
    tween::Move(*this, GetObject(), Vec3(kBigPosition, _originalPosition.z), kZoomTime).Ease(Ease::InOutQuad);
    tween::Scale(*this, GetObject(), kBigScale, kZoomTime).Ease(Ease::InOutQuad);
    co_await Seconds(kZoomTime);
    // Scrolling and the overlay wake up only once the map has arrived.
    SetColliders(true, false, true);
    _isZoomedIn = true;
}

Routine GamesMapZoom::ZoomOut() {
    SetColliders(false, false, false);
    // False from the start of the way out, but true only at the end of the way in, so it never
    // holds during a move.
    _isZoomedIn = false;
    tween::Move(*this, GetObject(), _originalPosition, kZoomTime).Ease(Ease::InOutQuad);
    tween::Scale(*this, GetObject(), _originalScale, kZoomTime).Ease(Ease::InOutQuad);
    co_await Seconds(kZoomTime);
    SetColliders(false, true, false);
    // The overlay and the big frame stay until the map is small again, then everything is as
    // OnCreate left it.
    _mapOverlay->SetActive(false);
    _smallMapFrame->SetActive(true);
    _bigMapFrame->SetActive(false);
}

void GamesMapZoom::SetColliders(bool scroll, bool tap, bool overlay) {
    _scrollCollider->SetEnabled(scroll);
    _tapCollider->SetEnabled(tap);
    _overlayCollider->SetEnabled(overlay);
}

void MapOverlay::Describe(Schema<MapOverlay>& schema) {
    schema.Extends<Component>().Field("_onClick", &MapOverlay::_onClick);
}

void MapOverlay::OnUpdate() {
    // The collider is looked up on this object each frame; a missing or disabled one gives no tap.
    if (_tap.Tapped(GetComponent<Collider>())) _onClick.Raise();
}

}  // namespace mimsy
