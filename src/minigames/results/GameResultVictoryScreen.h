/*
 * Declares the winning stage, which adds a rainbow, its sounds and their timing to the common
 * stage.
 */
#pragma once

#include "minigames/results/GameResultSubScreen.h"

namespace mimsy {

/// The character cheers under a rainbow. Only the rainbow leaves again.
class GameResultVictoryScreen : public GameResultSubScreen {
public:
    static void Describe(engine::Schema<GameResultVictoryScreen>& schema);

    engine::Routine AnimationIn() override;
    engine::Routine AnimationOut() override;

private:
    engine::Ref<engine::Puppet> _rainbow;
    // Where the rainbow stands, and where its exit is measured from.
    engine::Ref<engine::Object> _rainbowPosition;
    engine::Ref<engine::AudioClip> _victoryMusic;
    engine::Ref<engine::AudioClip> _happyCrowd;
    std::vector<engine::Ref<engine::AudioClip>> _narrations;
    // Seconds from the start of the cheer to the crowd.
    float _crowdSFXDelay = 1;
    // Seconds that the rainbow takes to leave.
    float _animationOutTime = 0.3f;
};

}  // namespace mimsy
