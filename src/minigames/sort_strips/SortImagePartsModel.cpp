/*
 * Keeps the puzzle as a list of strips in their right order, each with the slot where it stands
 * now. CreatePuzzle() fills the list, ChangePiecePosition() changes only the slots, and
 * CheckWinCondition() compares them with the right ones. A strip's index in the list is its piece
 * id, so the list must not be reordered.
 */
#include "minigames/sort_strips/SortImagePartsModel.h"

#include <fmt/format.h>

#include <algorithm>

#include "WickFramework/utilities/RandomExtensions.h"
#include "engine/data/Node.h"

namespace mimsy {

using namespace engine;

void SortImagePartsModel::SortImagePartsLevelData::Describe(Schema<SortImagePartsLevelData>& schema) {
    schema.Field("Numbers", &SortImagePartsLevelData::Numbers);
}

void SortImagePartsModel::Describe(Schema<SortImagePartsModel>& schema) {
    schema.Extends<GameModel>().Field("_levelData", &SortImagePartsModel::_levelData);
}

void SortImagePartsModel::Validate() const {
    if (_levelData.empty()) throw ContentError("Sorting the strips needs at least one round");
    for (std::size_t round = 0; const SortImagePartsLevelData& level : _levelData) {
        const int count = static_cast<int>(level.Numbers.size());
        if (count < kFewestStrips || count > kMostStrips) {
            throw ContentError(fmt::format("Round {} has {} strips; a round has from {} to {}", round, count,
                                           kFewestStrips, kMostStrips));
        }
        ++round;
    }
}

std::vector<int> SortImagePartsModel::ShuffledSlots(int count) {
    // A sorted 0, 1, 2, 3 is turned into 1, 2, 3, 0, which leaves no strip in its own slot.
    std::vector<int> slots = wick::GetShuffledList(count);
    // The shuffle only tries for a while to differ from the right order; a round must never start solved.
    if (std::ranges::is_sorted(slots) && slots.size() > 1) std::ranges::rotate(slots, slots.begin() + 1);
    return slots;
}

void SortImagePartsModel::CreatePuzzle(int iteration) {
    const std::vector<int> numbers = GetLevelNumbers(iteration);
    const std::vector<int> slots = ShuffledSlots(static_cast<int>(numbers.size()));
    _currentPuzzle.clear();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        _currentPuzzle.push_back(
            {.Number = numbers[i], .RealPosition = static_cast<int>(i), .CurrentPosition = slots[i]});
    }
}

std::vector<int> SortImagePartsModel::GetLevelNumbers(int iteration) const {
    if (_levelData.empty()) return {};
    const std::size_t last = _levelData.size() - 1;
    // Rounds past the last repeat it: with two levels, iteration 2 gives level 1. The negative
    // check comes before the cast, which would turn -1 into a huge number and pick the last level.
    return _levelData[std::min(static_cast<std::size_t>(std::max(iteration, 0)), last)].Numbers;
}

void SortImagePartsModel::ChangePiecePosition(int pieceId, int newPosition) {
    const int count = static_cast<int>(_currentPuzzle.size());
    // An unknown strip or slot changes nothing.
    if (pieceId < 0 || pieceId >= count || newPosition < 0 || newPosition >= count) return;
    SortImagePuzzlePieceModel& moved = _currentPuzzle[static_cast<std::size_t>(pieceId)];
    const int oldPosition = moved.CurrentPosition;
    for (SortImagePuzzlePieceModel& piece : _currentPuzzle) {
        // Moving from slot 1 to 3 shifts the strips at 2 and 3 down to 1 and 2; moving from 3 to 1
        // shifts those at 1 and 2 up to 2 and 3. The strict comparisons with oldPosition leave out
        // the moved strip, which gets its slot last, so no two strips share one.
        const int at = piece.CurrentPosition;
        if (oldPosition < newPosition && at > oldPosition && at <= newPosition) --piece.CurrentPosition;
        if (newPosition < oldPosition && at >= newPosition && at < oldPosition) ++piece.CurrentPosition;
    }
    moved.CurrentPosition = newPosition;
}

std::optional<SortImagePartsModel::SortImagePuzzlePieceModel> SortImagePartsModel::GetPieceModelByPosition(
    int position) const {
    const auto found = std::ranges::find(_currentPuzzle, position, &SortImagePuzzlePieceModel::CurrentPosition);
    if (found == _currentPuzzle.end()) return std::nullopt;
    // Hands back a copy, which later moves don't change.
    return *found;
}

bool SortImagePartsModel::CheckWinCondition() const {
    // An empty puzzle counts as solved.
    return std::ranges::all_of(_currentPuzzle, [](const SortImagePuzzlePieceModel& piece) {
        return piece.RealPosition == piece.CurrentPosition;
    });
}

}  // namespace mimsy
