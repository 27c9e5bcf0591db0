/*
 * Checks how the winner is set off on the result screen: by the colours in the character assets,
 * and by the draw order of the confetti after a Camel Race that is really won.
 */
#include "app/cast/CharacterSO.h"
#include "engine/effects/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "minigames/camel_race/CamelRaceControl.h"
#include "minigames/results/GameResultController.h"
#include "support/ArcadeTest.h"

using namespace engine;
using namespace mimsy;

namespace {

// The weights add up to 1, so white gives 1 and black 0; green counts most and blue least.
float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

class ResultScreenTest : public ArcadeTest {};

/// Nobody stands on their own colour: the backdrop is a clearly lighter pastel than the character.
TEST_F(ResultScreenTest, EveryCharacterStandsOnAPastelThatSetsItOff) {
    EnterHub();
    int characters = 0;
    for (const Ref<CharacterSO>& character : Assets::WithLabel<CharacterSO>("CharacterSO")) {
        SCOPED_TRACE(character->characterName);
        ++characters;
        const Color body = character->colorRepresentation;
        const Color backdrop = character->backdropColor;
        // Both bounds matter: a body at 0.75 needs a backdrop above 0.85, while a dark one at 0.2
        // still needs one above 0.8.
        EXPECT_GT(Luminance(backdrop) - Luminance(body), 0.1f);
        EXPECT_GT(Luminance(backdrop), 0.8f) << "a pastel";
    }
    // Without the count, a label that finds no assets would pass with nothing compared.
    EXPECT_EQ(characters, 9);
}

TEST_F(ResultScreenTest, AWinThrowsConfettiBehindTheWinnerAndNeverOverItsFace) {
    JumpIntoGame("Camel Race");
    PressPlay();
    CamelRaceModel& model = Find<CamelRaceControl>()->Model();
    // Taps again until the model reports the win; a wait that runs out just leads to the next tap.
    while (!model.CheckWinCondition()) {
        Tap({800, 250});
        (void)WaitUntil([&] { return model.CheckWinCondition(); }, 3);
    }
    Await("the confetti", [] { return bool(Find<GameResultController>()) && !Scenes::FindAll<Particles>().empty(); });

    const Object& result = Find<GameResultController>()->GetObject();
    const Ref<Skeleton> winner = result.FindDescendant("Character")->GetComponent<Skeleton>();
    // Pairs compare the layer first and the order only within the same layer: layer 1, order 9 is
    // behind layer 2, order 0.
    const auto behind = [&](const Renderer& renderer) {
        return std::pair(renderer.Layer(), renderer.Order()) < std::pair(winner->Layer(), winner->Order());
    };
    int confetti = 0;
    for (const Ref<Particles>& particles : Scenes::FindAll<Particles>()) {
        // Particles elsewhere in the scenes say nothing about the winner, so they are neither
        // judged nor counted.
        if (!particles->GetObject().IsWithin(result)) continue;
        SCOPED_TRACE(particles->GetObject().Name());
        ++confetti;
        EXPECT_TRUE(behind(*particles));
    }
    EXPECT_GT(confetti, 0);
    EXPECT_EQ(WaitForResult(), Outcome::Victory);
}

}  // namespace
