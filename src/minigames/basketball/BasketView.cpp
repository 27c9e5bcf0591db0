/*
 * Shows the court and carries out what the ball and the control ask of it. Init passes the control
 * and model on to the ball. SetBasket opens a round by resetting the ball and moving the hoop,
 * SetForceArrow follows the aim from frame to frame, and ThrowBall hides the arrow again as Hopsy
 * throws.
 */
#include "minigames/basketball/BasketView.h"

#include "app/audio/AudioManager.h"
#include "app/widgets/ProgressbarRender.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Puppet.h"
#include "engine/tween/Tweens.h"
#include "minigames/basketball/BasketBall.h"
#include "minigames/kit/Audience.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BasketView);

void BasketView::Describe(Schema<BasketView>& schema) {
    schema.Extends<GameView>()
        .Required("_ball", &BasketView::_ball)
        .Required("_basket", &BasketView::_basket)
        .Required("_basketMaxHeight", &BasketView::_basketMaxHeight)
        .Required("_basketMinHeight", &BasketView::_basketMinHeight)
        .Required("_forceArrow", &BasketView::_forceArrow)
        .Field("_audienceSkeletonAnimation", &BasketView::_audienceSkeletonAnimation)
        .Required("_hopsySkeletonAnimation", &BasketView::_hopsySkeletonAnimation)
        .Field("ForceLimit", &BasketView::_forceLimit)
        .Field("_minArrowSize", &BasketView::_minArrowSize)
        .Field("_maxArrowSize", &BasketView::_maxArrowSize)
        .Field("_weakColor", &BasketView::_weakColor)
        .Field("_strongColor", &BasketView::_strongColor)
        .Required("_SFXWhistle", &BasketView::_SFXWhistle)
        .Required("_progressbarRender", &BasketView::_progressbarRender);
}

// Hidden until the first aim, when SetForceArrow turns it on.
void BasketView::OnCreate() { _forceArrow->GetObject().SetActive(false); }

void BasketView::Init(BasketControl& control, BasketModel& model) { _ball->Init(control, *this, model); }

void BasketView::StartGame() {
    // ShowProgress draws on this bar, so progress is to be shown only after it is made.
    _bar = StepBar::Emptied(_progressbarRender);
    SetAudienceReaction("Common/idle", /*loop=*/true);
}

void BasketView::SetAudienceReaction(const std::string& animationName, bool loop) {
    Audience(_audienceSkeletonAnimation).Play(animationName, loop);
}

void BasketView::SetHopsyAnimation(const std::string& animationName, bool loop) {
    _hopsySkeletonAnimation->Play(0, animationName, loop);
}

void BasketView::SetBasket(float speed) {
    _ball->ResetBall();
    const float low = _basketMinHeight->Position().y;
    const float high = _basketMaxHeight->Position().y;
    // The two markers lend only their heights; the hoop keeps its own x.
    const float height = Random::Range(low, high);
    // Being speed based, the tween takes its number as units a second: at speed 1, a hoop 2 units
    // away needs 2 seconds. The whistle sounds once it has arrived.
    tween::MoveY(*this, *_basket, height, speed).SpeedBased().Ease(Ease::InOutQuad).OnComplete([this] {
        AudioManager::Get()->PlaySound(_SFXWhistle);
    });
}

// Grows evenly from the smallest size to the largest. With the defaults, force 0 gives 0.8, force
// 1 gives 1.65 and force 2 gives 2.5. The limit must not be zero, as it divides here and in the
// tint.
float BasketView::ArrowSize(float force) const {
    return _minArrowSize + (_maxArrowSize - _minArrowSize) / _forceLimit * force;
}

void BasketView::SetForceArrow(float angle, float force) {
    Object& arrow = _forceArrow->GetObject();
    arrow.SetActive(true);
    // Half a turn from the flight: an aim of 56 degrees sets the arrow at 236.
    arrow.SetAngle(angle + 180);
    arrow.SetLocalScale(Vec2(ArrowSize(force), arrow.LocalScale().y));
    // AimOf has already held the force to the limit, so the share stays between 0 and 1; force 1
    // of 2 gives the colour halfway.
    _forceArrow->SetTint(Lerp(_weakColor, _strongColor, force / _forceLimit));
}

void BasketView::ThrowBall() {
    _forceArrow->GetObject().SetActive(false);
    SetHopsyAnimation("Lateral/throw_ball", /*loop=*/false);
}

}  // namespace mimsy
