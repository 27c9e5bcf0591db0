/*
 * Turns the controller's calls into what the court shows: one animation for the whole list of
 * spectators, and a burst of ten sparks for a returned ball.
 */
#include "minigames/tennis/WackamoleView.h"

#include "engine/effects/Particles.h"
#include "engine/scene/Instantiate.h"
#include "engine/skeleton/Puppet.h"
#include "minigames/kit/Audience.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(WackamoleView);

namespace {

constexpr int kSparks = 10;

}  // namespace

void WackamoleView::Describe(Schema<WackamoleView>& schema) {
    schema.Extends<GameView>()
        .Field("skeletonAnimations", &WackamoleView::_skeletonAnimations)
        .Field("hitRaquetParticles", &WackamoleView::_hitRaquetParticles);
}

// Played once here; after a ball's flight, SpawnBall sets the same animation looping.
void WackamoleView::StartGame() { SetCurrentAnimation("Lateral/sit_idle", /*loop=*/false); }

void WackamoleView::SetCurrentAnimation(const std::string& animationName, bool loop) {
    Audience(_skeletonAnimations).Play(animationName, loop);
}

void WackamoleView::InstantiateRaquetParticles(Vec2 pos) {
    if (!_hitRaquetParticles) return;
    // Each hit gets its own instance, placed at depth 0.
    const Ref<Particles> sparks = Instantiate(_hitRaquetParticles, {.position = Vec3(pos, 0)});
    sparks->Emit(kSparks);
}

}  // namespace mimsy
