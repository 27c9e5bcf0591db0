#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/framework/GameView.h"

namespace engine {
class Particles;
class Puppet;
}  // namespace engine

namespace mimsy {

/// The court of tennis returns: the spectators in the stands, and the sparks of a racket that meets its ball.
class WackamoleView : public GameView {
public:
    static void Describe(engine::Schema<WackamoleView>& schema);

    void StartGame() override;
    /// Every spectator plays it on track 0.
    void SetCurrentAnimation(const std::string& animationName, bool loop);
    /// Sparks where a racket met its ball; nothing without a template.
    void InstantiateRaquetParticles(engine::Vec2 pos);

private:
    std::vector<engine::Ref<engine::Puppet>> _skeletonAnimations;
    engine::Ref<engine::Particles> _hitRaquetParticles;
};

}  // namespace mimsy
