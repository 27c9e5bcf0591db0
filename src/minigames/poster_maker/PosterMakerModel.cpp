/*
 * Keeps the score of one game: which poster is played, which of its stickers are to be placed, and
 * how many drops missed. The puzzle is made lazily, so the methods that change or read on it go
 * through GetCurrentPuzzle, while the const checks treat a puzzle not yet made as nothing placed.
 */
#include "minigames/poster_maker/PosterMakerModel.h"

#include <stdexcept>

#include "WickFramework/utilities/RandomExtensions.h"
#include "minigames/kit/TakeTurn.h"

namespace mimsy {

using namespace engine;

void PosterMakerModel::Describe(Schema<PosterMakerModel>& schema) {
    schema.Extends<GameModel>()
        .Field("_postersPFs", &PosterMakerModel::_postersPFs)
        .Field("_numStickersToRemove", &PosterMakerModel::_numStickersToRemove)
        .Field("MaximumError", &PosterMakerModel::MaximumError);
}

int PosterMakerModel::GetNextPuzzleIndex() const {
    if (_postersPFs.empty()) throw std::logic_error("The poster maker has no poster");
    return TakeTurn(kPuzzleIndexKey, static_cast<int>(_postersPFs.size()));
}

const PosterMakerModel::PosterMakerPosterData& PosterMakerModel::GetCurrentPuzzle() {
    if (_currentPuzzle) return *_currentPuzzle;
    _accuError = 0;
    const Ref<PosterMakerPoster> poster = _postersPFs.at(GetNextPuzzleIndex());
    const int stickers = static_cast<int>(poster->Stickers().size());
    if (stickers < _numStickersToRemove) throw std::logic_error("A poster holds fewer stickers than a game places");
    std::vector<int> ids = wick::GetShuffledList(stickers);
    // The front of a shuffled list gives places without repeats: of [4, 0, 2, 1, 3], a game of
    // three keeps [4, 0, 2].
    ids.resize(_numStickersToRemove);
    return _currentPuzzle.emplace(PosterMakerPosterData{.PosterPF = poster, .StickersToPlaceIds = std::move(ids)});
}

int PosterMakerModel::GetNextStickerId() {
    const PosterMakerPosterData& puzzle = GetCurrentPuzzle();
    // Throws once every chosen sticker is placed, so check the win condition first.
    return puzzle.StickersToPlaceIds.at(puzzle.NumStickersPlaced);
}

void PosterMakerModel::PlaceSticker(float distance) {
    // Has to come before the counting, because making the puzzle sets the misses back to 0.
    GetCurrentPuzzle();
    if (distance > MaximumError) ++_accuError;
    ++_currentPuzzle->NumStickersPlaced;
}

bool PosterMakerModel::CheckWinCondition() const {
    return _currentPuzzle && _currentPuzzle->NumStickersPlaced == _numStickersToRemove;
}

GameResult PosterMakerModel::EvaluateGameResult() const {
    const int placed = _currentPuzzle ? _currentPuzzle->NumStickersPlaced : 0;
    // Two misses of three give BAD, one of two is still PERFECT. With nothing placed the division
    // is skipped.
    return placed > 0 && static_cast<float>(_accuError) / static_cast<float>(placed) > 0.5f ? GameResult::BAD
                                                                                            : GameResult::PERFECT;
}

}  // namespace mimsy
