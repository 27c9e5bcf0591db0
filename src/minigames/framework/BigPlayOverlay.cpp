/*
 * Runs the play button through its cycle: put away at scale 0 and deaf to presses, grown after a
 * pause, then enabled. Showing and enabling the overlay both begin by putting the button away.
 */
#include "minigames/framework/BigPlayOverlay.h"

#include "WickFramework/animation/CodeAnimation.h"
#include "WickFramework/ui/AppDefaultButton.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BigPlayOverlay);

namespace {
constexpr float kSecondsBeforeButton = 1;
constexpr float kPopInSeconds = 0.7f;
}  // namespace

void BigPlayOverlay::Describe(Schema<BigPlayOverlay>& schema) {
    schema.Extends<Component>().Required("_playButton", &BigPlayOverlay::_playButton);
    schema.Operation("Show", &BigPlayOverlay::Show).Operation("Hide", &BigPlayOverlay::Hide);
}

void BigPlayOverlay::OnCreate() {
    // Must be read before PutButtonAway sets the scale to 0, as PopIn grows the button back to
    // this value.
    _playButtonInitialScale = _playButton->GetObject().LocalScale().x;
    GetObject().SetActive(false);
}

void BigPlayOverlay::OnEnable() { PutButtonAway(); }

void BigPlayOverlay::PutButtonAway() {
    _growth.Stop();
    _playButton->Enable(false);
    _playButton->GetObject().SetLocalScale(0);
}

void BigPlayOverlay::Show() {
    GetObject().SetActive(true);
    PutButtonAway();
    _popIn.Restart(*this, PopIn());
}

void BigPlayOverlay::Hide() {
    _playButton->Enable(false);
    GetObject().SetActive(false);
}

Routine BigPlayOverlay::PopIn() {
    co_await Seconds(kSecondsBeforeButton);
    _growth = wick::CodeAnimation::Animate(*this, _playButton->GetObject(), kPopInSeconds, wick::CurveType::OUT_ELASTIC,
                                           wick::PoseTargets::Scale(Vec3(_playButtonInitialScale)));
    // The growth runs beside this routine, so the same time is waited out here. Presses count from
    // 1.7 seconds after Show.
    co_await Seconds(kPopInSeconds);
    _playButton->StartIdleAnimation();
    _playButton->Enable(true);
}

}  // namespace mimsy
