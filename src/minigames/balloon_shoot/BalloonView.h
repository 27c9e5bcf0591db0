#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "minigames/balloon_shoot/BalloonModel.h"

namespace engine {
class AudioClip;
class Particles;
}  // namespace engine

namespace mimsy {

class BalloonRender;

/// Shows a balloon as a fanned bunch, one for each point of health, and carries it upwards.
class BalloonView : public engine::Component {
public:
    static void Describe(engine::Schema<BalloonView>& schema);

    void Initialize(const BalloonModel& model, std::function<void()> onEndMovement);
    /// Pops the one that this health no longer accounts for, and the others close up.
    void UpdateHealth(int health);
    /// Also destroys the object.
    void Explode(BalloonType type);

private:
    void MakeBunch(const BalloonModel& model);
    /// In degrees from upright.
    float CalculateBalloonRotation(int totalBalloons, int index) const;
    engine::Routine RotateBalloons(float duration);

    engine::Ref<BalloonRender> _balloonRenderPrefab;
    engine::Ref<engine::Object> _balloonsTransform;
    engine::Ref<engine::Particles> _sparksFX;
    float _moveDistance = 5;
    float _maxDispersionAngle = 45;
    float _rotationDuration = 1;
    std::vector<engine::Ref<engine::AudioClip>> _explodingSounds;

    std::vector<engine::Ref<BalloonRender>> _balloonRenders;
    engine::RoutineSlot _rotationCoroutine;
};

}  // namespace mimsy
