#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

namespace mimsy {

class Ball_Control;
class PreviewRow;

/// The launcher, and the row of preview balls that shows how many are in hand.
class BallLauncher_View : public engine::Component {
public:
    static void Describe(engine::Schema<BallLauncher_View>& schema);

    void UpdateArrow(float angle) { _arrowTransform->SetAngle(angle); }
    /// At the muzzle, and still at rest.
    engine::Ref<Ball_Control> CreateBall();
    void ShowEmpty();

    void CreatePreviewBall();
    /// The oldest, if there is one.
    void RemovePreviewBall();

private:
    engine::Ref<engine::Object> _arrowTransform;
    engine::Ref<engine::Object> _spawnPoint;
    engine::Ref<engine::Object> _storeTransform;
    engine::Ref<Ball_Control> _ballPrefab;
    engine::Ref<engine::AudioClip> _throwBallSFX;
    engine::Ref<PreviewRow> _preview;
    engine::BoundEvent<> _onThrow;
    engine::BoundEvent<> _onEmpty;
};

}  // namespace mimsy
