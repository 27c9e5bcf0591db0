#pragma once

#include <vector>

#include "minigames/bike_race/BikeRaceModel.h"
#include "minigames/bike_race/BikeRaceView.h"
#include "minigames/framework/GameControl.h"

namespace mimsy {

class BigPlayOverlay;
class BikeRaceBiker;
class ButtonRender;

/// A bike race against a rival: each tap on a pedal button pushes the child's rider on, and the first rider to meet
/// the finish wins. The race begins at the play button, with a hand that taps the pedal buttons in turn.
class BikeRaceControl : public GameControl<BikeRaceModel, BikeRaceView> {
public:
    /// The hand goes after so many presses.
    static constexpr int kTutorialClicks = 5;

    static void Describe(engine::Schema<BikeRaceControl>& schema);

    /// Content binds it to the play button.
    void StartRace();
    /// Content binds it to each pedal button; which one does not matter.
    void OnButtonPressed(int id);
    /// A rider met the finish. Only the first arrival counts: the race is decided once.
    void BikerArrived(BikeRaceBiker& winnerBiker);

    bool IsFinished() const { return _gameFinished; }
    const std::vector<engine::Ref<ButtonRender>>& Buttons() const { return _buttons; }
    int TutorialButtonIndex() const { return _tutorialButtonIndex; }

protected:
    void OnGameInitialized() override;

private:
    engine::Routine FinishGameRoutine(engine::Ref<BikeRaceBiker> winner);
    /// The next pedal button for the hand, until it has been pressed enough.
    void MoveHand();
    static engine::Vec2 ButtonPosition(const ButtonRender& button);

    bool _gameFinished = true;
    std::vector<engine::Ref<ButtonRender>> _buttons;
    engine::Ref<BigPlayOverlay> _playOverlay;
    int _tutorialButtonIndex = 0;
    int _tutorialClicksNumber = 0;
};

}  // namespace mimsy
