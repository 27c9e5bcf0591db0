/*
 * Triggers game effects and observes who reacts: characters on screen, the companion or neither.
 * It also checks the timing of the wrong answer flash and how often flying particles report their
 * arrival. The manager and its children come from one text description, and characters are
 * replaced by a component that writes down the calls it gets.
 */
#include "WickFramework/effects/FXCoreManager.h"

#include "WickFramework/effects/ParticleCollision.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GameTest.h"

namespace wick {
namespace {

// Each reaction adds one letter, so a single string shows both which calls came and in what order.
struct NotingCharacter : engine::Component, IReactingCharacter {
    void StartGoodActionAnimation(bool) override { notes += 'g'; }
    void StartWinAnimation(bool, bool) override { notes += 'w'; }
    void StartLoseAnimation(bool, bool) override { notes += 'l'; }

    std::string notes;
};
// Registration lets the scene text below create the component by name.
ENGINE_REGISTER(NotingCharacter);

class FXCoreManagerTest : public GameTest {
protected:
    Ref<FXCoreManager> fx = Spawn(R"(
FXCoreManager:
  _progressParticlesIngame: effects/sparkle
  _progressParticlesUI: effects/confetti
  _colorOverlay: Flash
  _maxOverlayAlpha: 0.8
  _offScreenCharacter: Companion
children:
  Flash: {SpriteRenderer: ui/plates/rounded}
  Companion: {NotingCharacter: {}}
)")
                                ->GetComponent<FXCoreManager>();
    // Has to stay declared after fx, because members are initialised in order of declaration and
    // this one searches below fx.
    Ref<NotingCharacter> companion = fx->GetComponentInDescendants<NotingCharacter>();
};

TEST_F(FXCoreManagerTest, TheCompanionStandsInForWantOfCharactersOrWhenForced) {
    fx->GameGoodStepFX();
    fx->GameWrongStepFX();
    fx->GameWin();
    fx->GameLost();
    // The wrong step leaves no letter here. Taking the notes with exchange empties them for the
    // next part.
    EXPECT_EQ(std::exchange(companion->notes, ""), "gwl");

    const auto friendOnScreen = Object::Create("Friend")->AddComponent<NotingCharacter>();
    fx->AddCurrentCharacter(friendOnScreen);
    // Added twice, the friend reacts twice to the completed phase, "gg". One removal leaves one
    // entry, so the win and the wrong step add a single letter each. The companion joins only in
    // the two calls that force it.
    fx->AddCurrentCharacter(friendOnScreen);
    fx->GamePhaseCompletedFX(true);
    fx->RemoveCurrentCharacter(friendOnScreen);
    fx->GameWin();
    fx->GameWrongStepFX(true, true);
    EXPECT_EQ(friendOnScreen->notes, "ggwl");
    EXPECT_EQ(std::exchange(companion->notes, ""), "gl");

    friendOnScreen->GetObject().Destroy();
    // The destroyed friend was not removed from the manager, yet it must no longer count, and the
    // companion steps in again.
    Step();
    fx->GameLost();
    EXPECT_EQ(companion->notes, "l");
}

TEST_F(FXCoreManagerTest, TheWrongFlashRisesToHalfItsAlphaAndGoes) {
    // The overlay starts inactive, and an ordinary search would miss it.
    const auto flash = fx->GetComponentInDescendants<engine::SpriteRenderer>(engine::Inactive::Include);
    EXPECT_FALSE(flash->GetObject().IsActive());
    fx->WrongOverlayFlash();
    Wait(0.15f);
    EXPECT_TRUE(flash->GetObject().IsActive());
    // Half of the maximum alpha: 0.8 / 2 = 0.4.
    EXPECT_FLOAT_EQ(flash->Tint().a, 0.4f);
    Wait(0.3f);
    EXPECT_FALSE(flash->GetObject().IsActive());
}

TEST_F(FXCoreManagerTest, FlyingParticlesReportOnceOrNowAndThen) {
    AddContent("coins", R"(
params: {once: true}
Particles: {playOnEnable: false, pull: 12, style: {sprites: [effects/bits/dot], life: 5}}
ParticleCollision: {_disableOnCollision: $once}
)");
    // Same particles, but a collision does not disable them.
    AddContent("more_coins", "{extends: coins, with: {once: false}}");
    const Ref<Object> purse = Object::Create("Purse");
    for (const auto& [path, expected] : {std::pair("coins", 1), std::pair("more_coins", 2)}) {
        int arrivals = 0;
        const auto coins = fx->SpawnCurrencyParticles(*purse, 5, engine::Assets::Load<engine::Particles>(path), {2, 0},
                                                      [&] { ++arrivals; });
        coins->GetComponent<ParticleCollision>()->SetCollider(purse);
        Wait(2);
        // The first burst reports one arrival however many particles it holds. This extra particle
        // brings a second report only where collisions are still on, hence 1 and 2.
        coins->Emit(1);
        Wait(2);
        EXPECT_EQ(arrivals, expected) << path;
    }
}

}  // namespace
}  // namespace wick
