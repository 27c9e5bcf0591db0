#pragma once

#include "support/SoundTest.h"

/// A journey through the arcade, by touch. A game is named by its entry's `gameName`. Every step throws when it cannot
/// be done, which ends the test.
class ArcadeTest : public SoundTest {
protected:
    enum class Outcome { Victory, Defeat };

    /// Boots the game if need be.
    void EnterHub();
    /// From wherever it is: the hub, the game's main character, its tile, and on until the game is playing.
    void EnterGame(const std::string& game);
    /// The same by the driver's short cut, which is quicker.
    void JumpIntoGame(const std::string& game);
    /// Until a game's start sequence is over.
    void WaitForPlay();
    /// Waits for the start overlay's button and taps it; then sits out the countdown, if there is one.
    void PressPlay();

    /// Until the result screen's buttons are there.
    Outcome WaitForResult(float seconds = 20);
    /// These two are the result screen's buttons. They wait for the new game, and for the hub.
    void Retry();
    void BackToHub();
    /// By the game's own back button.
    void LeaveGame();

    /// As the settings do. Call it after EnterHub.
    void TurnSoundOff();
    /// Taps a character in the hub, and waits until its tiles take presses.
    void ChooseCharacter(const std::string& name);

private:
    void BootOnce();
};
