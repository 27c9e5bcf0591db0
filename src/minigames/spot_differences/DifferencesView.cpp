/*
 * Picks the next puzzle by a turn kept in Preferences, builds it, and moves the friend up and
 * down. GeneratePuzzle has to run before GetRandomDifferencePosition, which reads the current
 * puzzle unchecked. OnStart has to run before ShowCharacter, which takes its heights from the
 * place recorded there.
 */
#include "minigames/spot_differences/DifferencesView.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "app/audio/AudioManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "minigames/spot_differences/DifferencesPair.h"
#include "minigames/spot_differences/DifferencesPuzzle.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(DifferencesView);

namespace {
/// How far below its place the friend waits out of sight.
constexpr float kCharacterDrop = 5;
constexpr float kCharacterMoveSeconds = 0.5f;
constexpr float kCharacterStaySeconds = 1;
}  // namespace

void DifferencesView::Describe(Schema<DifferencesView>& schema) {
    schema.Extends<GameView>()
        .Required("_gameContainer", &DifferencesView::_gameContainer)
        .Field("_puzzles", &DifferencesView::_puzzles)
        .Required("_character", &DifferencesView::_character)
        .Field("_SFXCharacterUp", &DifferencesView::_SFXCharacterUp);
}

// With 3 puzzles, a stored 2 shows the last one and stores 3. The next game finds 3 out of range,
// shows puzzle 0 and stores 1.
DifferencesView::PuzzleTurn DifferencesView::TakePuzzleTurn(int stored, int puzzleCount) {
    const int used = stored >= 0 && stored < puzzleCount ? stored : 0;
    return {.used = used, .next = used + 1};
}

void DifferencesView::OnStart() {
    // The place is read before the drop: read afterwards, it would be the hidden one, and the
    // friend would rise to there.
    _characterOriginalPosition = Vec2(_character->Position());
    _character->SetPosition(_characterOriginalPosition - Vec2(0, kCharacterDrop));
}

void DifferencesView::GeneratePuzzle() {
    if (_puzzles.empty()) throw std::logic_error("Spot the differences has no puzzle");
    Preferences& preferences = Use<Preferences>();
    const PuzzleTurn turn = TakePuzzleTurn(preferences.GetInt(kPuzzleIndexKey), static_cast<int>(_puzzles.size()));
    _currentPuzzle = Instantiate(_puzzles[turn.used], _gameContainer);
    preferences.SetInt(kPuzzleIndexKey, turn.next);
}

std::optional<Vec2> DifferencesView::GetRandomDifferencePosition() const {
    std::vector<Ref<DifferencesPair>> toFind;
    std::ranges::copy_if(_currentPuzzle->Differences(), std::back_inserter(toFind),
                         [](const Ref<DifferencesPair>& pair) { return !pair->Found(); });
    // With nothing left there is no valid index to draw, so this returns before Random::Index.
    if (toFind.empty()) return std::nullopt;
    return toFind[Random::Index(toFind.size())]->GetLeftDifferencePosition();
}

Routine DifferencesView::ShowCharacter() {
    AudioManager::Get()->PlaySound(_SFXCharacterUp);
    // Both moves aim at fixed heights rather than offsets, so repeated shows do not drift. With
    // the sound at the start, a show takes 0.5 + 1 + 0.5 = 2 seconds.
    co_await tween::MoveY(*this, *_character, _characterOriginalPosition.y, kCharacterMoveSeconds).Ease(Ease::OutQuad);
    co_await Seconds(kCharacterStaySeconds);
    co_await tween::MoveY(*this, *_character, _characterOriginalPosition.y - kCharacterDrop, kCharacterMoveSeconds)
        .Ease(Ease::InQuad);
}

}  // namespace mimsy
