#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

namespace mimsy {

class Ball_View : public engine::Component {
public:
    static void Describe(engine::Schema<Ball_View>& schema);

    void CollisionFX(engine::Vec2 position);
    void CollisionSFX();
    /// Slides to the hole while it shrinks to nothing, calls back, and destroys the ball.
    void ScoreAnimation(engine::Vec2 holePosition, std::function<void()> onCompleteCallback);

private:
    engine::Routine Sink(engine::Vec2 holePosition, std::function<void()> onCompleteCallback);

    /// It must remove itself.
    engine::Ref<engine::Object> _collisionFXPrefab;
    engine::Ref<engine::AudioClip> _collisionSFX;
};

}  // namespace mimsy
