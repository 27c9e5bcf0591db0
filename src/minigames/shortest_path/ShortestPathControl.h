#pragma once

#include "app/audio/VoiceExpressionManager.h"
#include "engine/core/Routine.h"
#include "minigames/framework/GameControl.h"
#include "minigames/kit/AnswerGate.h"
#include "minigames/kit/StepBar.h"
#include "minigames/shortest_path/ShortestPathModel.h"
#include "minigames/shortest_path/ShortestPathView.h"

namespace mimsy {

class ProgressbarRender;

/// Three friends wait at the starts of three winding paths to the finish line. The child taps the one whose path is the
/// shortest; then they all walk at the same speed, and the first to arrive shows whether the pick was right. A right
/// pick moves the bar on and deals new paths; a wrong one sends everybody back to try the same paths again. So many
/// right picks end the game, which cannot be lost.
class ShortestPathControl : public GameControl<ShortestPathModel, ShortestPathView> {
public:
    /// From the first arrival to the next round, or to the friends' return to their starts.
    static constexpr float kSecondsAfterRound = 2;

    static void Describe(engine::Schema<ShortestPathControl>& schema);

    /// A tap on the friend at the start of path `id`: everybody sets off.
    void OnCharacterClick(int id, VoiceExpressionManager::CharacterID pressedCharacter);
    /// The friend of path `id` is the first at the finish line, and the round is judged.
    void ArrivedToFinal(int id);
    /// Every friend back at its start.
    void ResetRound();

    int RoundNum() const { return _roundNum; }
    int NumRounds() const { return _numRounds; }
    /// Between a tap and the friends' return to their starts, or the next round.
    bool IsRoundUnderWay() const { return !_picks.IsOpen(); }

protected:
    void OnGameInitialized() override;
    void OnGameStart() override;
    void OnValidate() override;

private:
    void NextRound();
    void DestroyRound();
    engine::Routine EndRoundCoroutine(bool win);

    engine::Ref<ProgressbarRender> _progressBar;
    int _numRounds = 3;
    VoiceExpressionManager::CharacterID _lastPressedCharacter = VoiceExpressionManager::CharacterID::NOTSET;
    int _roundNum = 0;
    AnswerGate _picks{/*open=*/true};
    StepBar _bar;
};

}  // namespace mimsy
