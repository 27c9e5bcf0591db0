/*
 * Builds a fan of balloons from the model's health, lifts it over the model's duration and reports
 * when the rise is done. Each drop in health pops one balloon from the fan and turns the rest
 * towards their new angles. The list of renders is shared by these steps: its size stands for the
 * health last shown, and the turning routine relies on it not changing while it runs. Explode ends
 * the object.
 */
#include "minigames/balloon_shoot/BalloonView.h"

#include "app/audio/AudioManager.h"
#include "app/effects/FXManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/effects/Particles.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "minigames/balloon_shoot/BalloonRender.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BalloonView);

void BalloonView::Describe(Schema<BalloonView>& schema) {
    schema.Extends<Component>()
        .Required("balloonRenderPrefab", &BalloonView::_balloonRenderPrefab)
        .Required("balloonsTransform", &BalloonView::_balloonsTransform)
        .Required("sparksFX", &BalloonView::_sparksFX)
        .Field("moveDistance", &BalloonView::_moveDistance)
        .Field("maxDispersionAngle", &BalloonView::_maxDispersionAngle)
        .Field("rotationDuration", &BalloonView::_rotationDuration)
        .Required("_explodingSounds", &BalloonView::_explodingSounds);
}

void BalloonView::Initialize(const BalloonModel& model, std::function<void()> onEndMovement) {
    Object& balloon = GetObject();
    balloon.SetLocalScale(model.Scale());
    MakeBunch(model);
    if (model.Type() == BalloonType::SPECIAL) {
        // Parented to the balloon, so that the sparks rise with it.
        Instantiate(_sparksFX, {.parent = &balloon, .position = balloon.Position()})->Play();
    }
    // Relative, so every balloon covers the same distance from its own spawn height, and a longer
    // duration means a slower rise.
    tween::MoveY(*this, balloon, _moveDistance, model.MovementDuration())
        .Relative()
        .Ease(Ease::Linear)
        .OnComplete(std::move(onEndMovement));
}

void BalloonView::MakeBunch(const BalloonModel& model) {
    _balloonRenders.clear();
    // Clears out whatever the holder already contains, so that the fan has exactly one balloon for
    // each point of health.
    for (const Ref<Object>& child : _balloonsTransform->Children()) child->Destroy();
    for (int index = 0; index < model.Health(); ++index) {
        const Placement placement{.parent = _balloonsTransform,
                                  .position = _balloonsTransform->Position(),
                                  .rotation = FromAngle(CalculateBalloonRotation(model.Health(), index))};
        _balloonRenders.push_back(Instantiate(_balloonRenderPrefab, placement));
        _balloonRenders.back()->Initialize(model.Type());
    }
}

float BalloonView::CalculateBalloonRotation(int totalBalloons, int index) const {
    // A lone balloon stands upright, and the division below never sees a zero.
    if (totalBalloons < 2) return 0;
    // Spreads the fan evenly about upright: three balloons at a maximum of 45 get -22.5, 0 and
    // 22.5.
    return _maxDispersionAngle * (static_cast<float>(index) / static_cast<float>(totalBalloons - 1) - 0.5f);
}

void BalloonView::UpdateHealth(int health) {
    // Health must have dropped below the number shown. From a fan of three, health 2 pops index 2;
    // health 3 or a negative value changes nothing.
    if (health < 0 || health >= std::ssize(_balloonRenders)) return;
    const auto popped = _balloonRenders.begin() + health;
    (*popped)->PopFX();
    // The render destroys its own object in PopFX, so its reference must leave the list before the
    // angles are next set.
    _balloonRenders.erase(popped);
    // Restarted because a turn already under way holds the old count and would index past the
    // shortened list.
    _rotationCoroutine.Restart(*this, RotateBalloons(_rotationDuration));
}

Routine BalloonView::RotateBalloons(float duration) {
    std::vector<float> startAngles;
    // Taken once at the start, so that each frame blends from a fixed angle. A turn that
    // interrupts another carries on from where the balloons are.
    for (const Ref<BalloonRender>& render : _balloonRenders) startAngles.push_back(render->GetObject().Angle());
    const int count = static_cast<int>(startAngles.size());

    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        for (int index = 0; index < count; ++index) {
            const float target = CalculateBalloonRotation(count, index);
            // The last frame usually overshoots the duration; clamping makes the balloons stop
            // exactly on their targets.
            _balloonRenders[index]->GetObject().SetAngle(
                LerpAngle(startAngles[index], target, Clamp01(elapsed / duration)));
        }
        co_await NextFrame();
    }
}

void BalloonView::Explode(BalloonType type) {
    AudioManager::Get()->PlaySound(_explodingSounds[Random::Index(_explodingSounds.size())]);
    if (type == BalloonType::BOMB) {
        FXManager::Get()->ExtendedGameBadStepFX();
    } else {
        // Narration and character sound stay off here, as OnEndAnimation plays them at the end of
        // the game.
        FXManager::Get()->ExtendedGameGoodStepFX(Vec2(GetObject().Position()), /*particlesScale=*/1,
                                                 /*playNarration=*/false, /*playCharacterSFX=*/false, /*force=*/true);
    }
    GetObject().Destroy();
}

}  // namespace mimsy
