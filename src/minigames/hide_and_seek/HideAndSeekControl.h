#pragma once

#include "minigames/framework/GameControl.h"
#include "minigames/hide_and_seek/HideAndSeekModel.h"
#include "minigames/hide_and_seek/HideAndSeekView.h"
#include "minigames/kit/AnswerGate.h"
#include "minigames/kit/StepBar.h"

namespace mimsy {

class BigPlayOverlay;
class ProgressbarRender;

/// Rounds of hide and seek: the places pop up, Hopsy jumps behind one and ducks, the places shuffle, and the child
/// picks one. A right pick fills the bar and the next round has a place more; a wrong one shows where he was and
/// plays the round again. A child who waits long sees his ears peek out, and then the hand. Play begins when the
/// start overlay's button is pressed.
class HideAndSeekControl : public GameControl<HideAndSeekModel, HideAndSeekView> {
public:
    static void Describe(engine::Schema<HideAndSeekControl>& schema);

    using GameControlBase::StartGame;
    /// Content binds it to the start overlay's play button.
    void StartGame();
    /// A pick. Only the first of a round counts: a second finger, or a second tap that lands before the places are
    /// switched off, is no new answer.
    void ClickHiddenPlace(bool isSolution);

    /// From the start of a round until its places take picks, and from a pick on.
    bool IsAnswering() const { return !_picks.IsOpen(); }
    int Iteration() const { return _iteration; }
    int NumIterations() const { return _numIterations; }

protected:
    void OnGameInitialized() override;

private:
    engine::Routine NextRound();
    engine::Routine OnClickHiddenPlace(bool isSolution);
    /// While the places wait for a pick: now and then the ears peek out, and after a while the hand shows the way.
    engine::Routine Nudge();

    int _numIterations = 3;
    int _iteration = 0;
    float _exposureTime = 3;
    /// Seconds without a pick between two peeks of Hopsy's ears.
    float _peekEvery = 4;
    /// Peeks before the hand comes to a child who has not found him yet.
    int _peeksBeforeHand = 2;
    engine::Ref<ProgressbarRender> _progressBar;
    engine::Ref<BigPlayOverlay> _bigPlayOverlay;
    StepBar _bar;
    AnswerGate _picks{/*open=*/false};
    bool _started = false;
    engine::RoutineSlot _nudge;
};

}  // namespace mimsy
