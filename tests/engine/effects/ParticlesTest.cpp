/*
 * Spawns particle emitters, steps the game and checks which particles live, where they are and
 * whom they hit. HitCounter stands on struck objects, or on the emitter itself, and records the
 * hits reported to it. Timing is checked on both sides of an expected end, and positions and
 * counts follow from the style in the spawned text.
 */
#include "engine/effects/Particles.h"

#include "support/GameTest.h"

namespace engine {
namespace {

using ParticlesTest = GameTest;

// A component, so that content can name it, and a listener, so that emitters report to it. It
// keeps the colour of the latest hit.
struct HitCounter : Component, ParticleListener {
    void OnParticleHit(Particles& emitter, Object& /*struck*/) override {
        ++hits;
        color = emitter.StartColor();
    }

    int hits = 0;
    Color color;
};
ENGINE_REGISTER(HitCounter);

TEST_F(ParticlesTest, ABurstAppearsWhereItsObjectWasPutAfterBeingMade) {
    const Ref<Object> effect = Spawn("Particles: {burst: 5, style: {radius: 1}}");
    const Ref<Particles> particles = effect->GetComponent<Particles>();
    EXPECT_TRUE(particles->IsPlaying());
    effect->SetPosition(Vec2(10, 0));
    effect->SetLocalScale(2.0f);
    // The burst is emitted here rather than in Spawn, so the particles see the later move and
    // scale: radius 1 times scale 2 puts them 2 away from (10, 0).
    Step();

    ASSERT_EQ(particles->Living().size(), 5u);
    for (const Particle& particle : particles->Living()) EXPECT_NEAR(Distance(particle.position, {10, 0}), 2, 1e-4);
}

TEST_F(ParticlesTest, AnEffectLastsUntilItsChildrenAreDoneAndPlaysAgainOnActivation) {
    const std::string rest = "\nchildren: {Late: {Particles: {burst: 1, delay: 0.5, style: {life: 0.5}}}}";
    const Ref<Object> removed = Spawn("Particles: {burst: 1, removeWhenDone: true, style: {life: 0.1}}" + rest);
    const Ref<Particles> pooled = Spawn("Particles: {burst: 1, style: {life: 0.1}}" + rest)->GetComponent<Particles>();
    // The parent's own particle is gone after 0.1 s, but the child's lasts until 0.5 + 0.5 = 1 s.
    // The checks at 0.9 s and 1.1 s lie on either side of that.
    Wait(0.9f);
    EXPECT_TRUE(removed);
    EXPECT_TRUE(pooled->IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(removed);
    EXPECT_FALSE(pooled->IsPlaying());

    pooled->GetObject().SetActive(false);
    pooled->GetObject().SetActive(true);
    Step();
    EXPECT_EQ(pooled->Living().size(), 1u);
}

TEST_F(ParticlesTest, AStreamKeepsItsRateAndStoppingLetsItRunOut) {
    const auto stream =
        Spawn("Particles: {rate: 100, loop: true, playOnEnable: false, style: {life: 2}}")->GetComponent<Particles>();
    // A copy of the game's random numbers as they stand now. The comparison at the end shows that
    // emitting did not draw from them, so effects cannot change the game's outcome.
    const RandomStream gameNumbers = Random::Stream();
    Step();
    EXPECT_FALSE(stream->IsPlaying());
    stream->Play();
    Wait(1);
    stream->Stop();
    EXPECT_FALSE(stream->IsPlaying());
    Wait(0.5f);
    // One second at a rate of 100. The oldest particle is 1.5 s old with a life of 2, so none has
    // died yet.
    EXPECT_NEAR(stream->Living().size(), 100, 2);
    EXPECT_EQ(Random::Stream().Next(), RandomStream(gameNumbers).Next());
}

TEST_F(ParticlesTest, FastParticlesHitAThinListenerPastTheirOwnJugAndTheRoom) {
    // At speed 25 a particle moves about 0.4 in a sixtieth of a second, far more than the glass is
    // thick, so its path has to be tested and not just its end points. The room is a trigger
    // around everything and the jug is the spout's parent; neither may stop a particle.
    Spawn(R"(
children:
  Room: {BoxCollider: {size: [40, 40], trigger: true}}
  Glass: {position: [0, -3], BoxCollider: {size: [1, 0.01]}, HitCounter: {}}
  Jug:
    BoxCollider: {size: [1, 1]}
    HitCounter: {}
    children:
      Spout: {Particles: {burst: 4, hits: true, style: {colors: ["#FF0000"], direction: 270, speed: 25}}}
)");
    Wait(0.3f);
    const Ref<HitCounter> glass = Find("Glass")->GetComponent<HitCounter>();
    // The four particles of the burst arrive together and count as one hit.
    EXPECT_EQ(glass->hits, 1);
    EXPECT_EQ(glass->color, Color::Hex(0xFF0000));
    EXPECT_EQ(Find("Jug")->GetComponent<HitCounter>()->hits, 0);
    EXPECT_TRUE(Find<Particles>()->Living().empty());
}

TEST_F(ParticlesTest, ParticlesReachATargetByFallingOnItsPlaneOrByBeingPulled) {
    const Ref<Object> target = Spawn("position: [5, -3]");
    // The life of 9 far outlasts the waits below, so a hit or the removal of the effect within
    // them must come from reaching the target. The first way falls to it under gravity, the second
    // is pulled.
    for (const std::string how : {"style: {life: 9, speed: 6, gravity: 9}", "pull: 12, style: {life: 9, speed: 6}"}) {
        const Ref<Object> effect = Spawn("HitCounter: {}\nParticles: {removeWhenDone: true, " + how + "}");
        effect->GetComponent<Particles>()->SetTarget(target);
        effect->GetComponent<Particles>()->Emit(20);
        EXPECT_TRUE(WaitUntil([&] { return effect->GetComponent<HitCounter>()->hits > 0; }, 2)) << how;
        // The reference turns false once removeWhenDone has destroyed the effect, after its last
        // particle is gone.
        EXPECT_TRUE(WaitUntil([&] { return !effect; }, 2)) << how;
    }
}

}  // namespace
}  // namespace engine
