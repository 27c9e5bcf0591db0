/*
 * Plays the opening and closing of a sprite popup as timed routines: the overlay dims and the
 * content springs up over it, and closing shrinks the content, clears the overlay, then switches
 * the object off or destroys it. One routine slot holds whichever direction is playing, while two
 * handles hold the tweens it started. Since either direction may interrupt the other, both tweens
 * are stopped before the slot is restarted.
 */
#include "WickFramework/popups/PopupController.h"

#include "WickFramework/animation/CodeAnimation.h"
#include "WickFramework/ui/AppDefaultButton.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace wick {

using namespace engine;

ENGINE_REGISTER(PopupController);
ENGINE_REGISTER(GenericPopup);

namespace {
constexpr float kDimAlpha = 0.7f;
constexpr float kDimSeconds = 0.3f;
constexpr float kSpringDelay = 0.2f;
constexpr float kSpringSeconds = 0.75f;
// Must not be shorter than kClearSeconds, since OutAnimation waits for the difference.
constexpr float kShrinkSeconds = 0.4f;
/// The overlay clears during the last part of the shrinking.
constexpr float kClearSeconds = 0.2f;
}  // namespace

void PopupController::Describe(Schema<PopupController>& schema) {
    schema.Extends<Component>()
        .Field("IsReusable", &PopupController::IsReusable)
        .Field("IsMultiPopup", &PopupController::IsMultiPopup)
        .Required("_overlayBackground", &PopupController::_overlayBackground)
        .Required("_content", &PopupController::_content)
        .Required("_sortingGroup", &PopupController::_sortingGroup, kOrOwn);
    schema.Operation("ShowAnimated", &PopupController::ShowAnimated)
        .Operation("HideAnimated", &PopupController::HideAnimated)
        .Operation("Show", &PopupController::Show);
}

void PopupController::ShowAnimated() {
    // A tween left over from closing would go on shrinking or fading against the opening.
    StopAnimations();
    _isBeingClosed = false;
    PrepareAnimation();
    // Switched on only after the start pose is set, so it cannot appear for a moment at its old
    // scale.
    GetObject().SetActive(true);
    _inOrOut.Restart(*this, InAnimation());
}

void PopupController::HideAnimated() {
    if (_isBeingClosed && _inOrOut.IsRunning()) return;
    StopAnimations();
    // Set before the handlers run: one that calls ShowAnimated clears it, and the check below then
    // leaves the new opening alone.
    _isBeingClosed = true;
    OnClose();
    // Whoever heard of the closing may have opened it again.
    if (_isBeingClosed) _inOrOut.Restart(*this, OutAnimation());
}

void PopupController::StopAnimations() {
    _dimming.Stop();
    _scaling.Stop();
}

void PopupController::PrepareAnimation() {
    _overlayBackground->SetAlpha(0);
    _content->SetLocalScale(0.0f);
}

Routine PopupController::InAnimation() {
    // The fade takes 0.3 s but the spring sets off after 0.2 s, so they overlap by 0.1 s. The
    // popup counts as fully opened after 0.2 + 0.75 = 0.95 s.
    _dimming = CodeAnimation::BlendColor(*this, *_overlayBackground, kDimSeconds, CurveType::LINEAR, {.a = kDimAlpha});
    co_await Seconds(kSpringDelay);
    _scaling =
        CodeAnimation::Animate(*this, *_content, kSpringSeconds, CurveType::OUT_ELASTIC, PoseTargets::Scale(Vec3(1)));
    co_await Seconds(kSpringSeconds);
    _isFullopened = true;
}

Routine PopupController::OutAnimation() {
    _isFullopened = false;
    _scaling =
        CodeAnimation::Animate(*this, *_content, kShrinkSeconds, CurveType::IN_BACK, PoseTargets::Scale(Vec3(0)));
    // Shrinks alone for 0.4 - 0.2 = 0.2 s, then clears the overlay in the remaining 0.2 s, so both
    // end together.
    co_await Seconds(kShrinkSeconds - kClearSeconds);
    _dimming = CodeAnimation::BlendColor(*this, *_overlayBackground, kClearSeconds, CurveType::LINEAR, {.a = 0});
    co_await Seconds(kClearSeconds);
    IsReusable ? GetObject().SetActive(false) : GetObject().Destroy();
}

void PopupController::SetOrder(int orderN) {
    // The layer is set along with the number, whatever the template had, so that the manager's
    // numbers rank popups against one another.
    _sortingGroup->SetLayer(SortingLayer::UI);
    _sortingGroup->SetOrder(orderN);
}

void PopupController::SetButtonsEnabled(bool enabled) {
    for (const auto& button : GetComponentsInDescendants<AppDefaultButton>()) button->Enable(enabled);
}

void GenericPopup::Setup() { throw std::logic_error("GenericPopup::Setup is not implemented."); }

}  // namespace wick
