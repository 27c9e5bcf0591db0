#pragma once

#include "minigames/results/GameResultSubScreen.h"

namespace mimsy {

/// The character sulks, and the narrator consoles.
class GameResultDefeatScreen : public GameResultSubScreen {
public:
    static void Describe(engine::Schema<GameResultDefeatScreen>& schema);

    engine::Routine AnimationIn() override;

private:
    /// Played once, as an effect.
    engine::Ref<engine::AudioClip> _defeatMusic;
    engine::Ref<engine::AudioClip> _sadCrowd;
    engine::Ref<engine::AudioClip> _gamelostNarration;
    float _crowdSFXDelay = 1;
    float _narrationDelay = 0.7f;
};

}  // namespace mimsy
