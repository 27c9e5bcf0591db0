#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "minigames/framework/GameModel.h"
#include "minigames/poster_maker/PosterMakerPoster.h"

namespace mimsy {

/// A poster with stickers to bring back one by one. A drop farther than `MaximumError` from its place is a miss, and a
/// game with more misses than hits is graded BAD.
class PosterMakerModel : public GameModel {
public:
    /// The poster of this game.
    struct PosterMakerPosterData {
        engine::Ref<PosterMakerPoster> PosterPF;
        /// Places on the poster, in the order in which they are brought.
        std::vector<int> StickersToPlaceIds;
        int NumStickersPlaced = 0;
    };

    /// The preference that turns the posters round from game to game.
    static constexpr const char* kPuzzleIndexKey = "PosterMakerPuzzleIndex";

    static void Describe(engine::Schema<PosterMakerModel>& schema);

    /// Content gives them in the template; this is for a game made up in code.
    void SetPosters(std::vector<engine::Ref<PosterMakerPoster>> posters) { _postersPFs = std::move(posters); }

    /// Made on the first call, with the next poster in turn, and kept for the rest of the game.
    const PosterMakerPosterData& GetCurrentPuzzle();
    int GetNextPuzzleIndex() const;
    /// The place of the sticker that comes next.
    int GetNextStickerId();

    /// Counts a drop that landed `distance` from its place.
    void PlaceSticker(float distance);
    int Misses() const { return _accuError; }
    float GetMaximumError() const { return MaximumError; }

    bool CheckWinCondition() const override;

protected:
    GameResult EvaluateGameResult() const override;

private:
    std::vector<engine::Ref<PosterMakerPoster>> _postersPFs;
    int _numStickersToRemove = 3;
    int _accuError = 0;
    float MaximumError = 1;
    std::optional<PosterMakerPosterData> _currentPuzzle;
};

}  // namespace mimsy
