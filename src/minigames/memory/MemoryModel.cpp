/*
 * Holds the cards and the rules of the pairs game, with no notion of time or display. Starting a
 * game deals a fresh shuffled list, and each card is known by its index in it. The turn has no
 * field of its own: it follows from whether a first card is remembered. One tap sets that card and
 * the next clears it, marking both cards found or face down together.
 */
#include "minigames/memory/MemoryModel.h"

#include "WickFramework/utilities/RandomExtensions.h"
#include "engine/core/Log.h"

namespace mimsy {

using namespace engine;
using enum MemoryCardModel::MemoryCardState;

void MemoryCardModel::Describe(Schema<MemoryCardModel>& schema) {
    schema.Shown("Id", &MemoryCardModel::Id).Shown("State", &MemoryCardModel::State);
}

void MemoryModel::Describe(Schema<MemoryModel>& schema) {
    schema.Extends<GameModel>()
        .Field("_rows", &MemoryModel::_rows)
        .Field("_columns", &MemoryModel::_columns)
        .Shown("_cardsModel", &MemoryModel::_cardsModel);
}

void MemoryModel::OnGameInitialize() {
    GenerateCards();
    _firstCardIndex = kNoCard;
    _numCardTaps = 0;
}

void MemoryModel::OnGameStart() { Log::Info("Model Started."); }

void MemoryModel::OnGameEnd() { Log::Info("Model ended."); }

GameResult MemoryModel::EvaluateGameResult() const {
    if (_numCardTaps == 0) return GameResult::PERFECT;
    return _numCardTaps == 1 ? GameResult::GOOD : GameResult::BAD;
}

void MemoryModel::GenerateCards() {
    // Each number is dealt twice, so an odd grid such as 3 by 3 would leave a card without a
    // partner. A 4 by 4 grid gives the numbers 0 to 7.
    if (_rows * _columns % 2 != 0) throw std::logic_error("The number of cards must be even");
    _cardsModel.clear();
    for (int id = 0; id < PairCount(); ++id) _cardsModel.insert(_cardsModel.end(), 2, {.Id = id});
    wick::Shuffle(_cardsModel);
}

void MemoryModel::RequireCard(int index) const {
    if (index < 0 || index >= CardCount()) throw std::out_of_range("Card Model doesn't exist");
}

bool MemoryModel::OnClickCard(int index) {
    RequireCard(index);
    MemoryCardModel& card = _cardsModel[index];
    // A found card, or the first card tapped again, changes nothing and leaves the turn open.
    if (card.State != FACE_DOWN) return false;
    if (State() == GameState::NO_CHOICE) {
        card.State = FACE_UP;
        _firstCardIndex = index;
        return false;
    }

    // Takes the remembered index and clears it in one step, which returns the state to NO_CHOICE
    // whether or not the cards match.
    MemoryCardModel& first = _cardsModel[std::exchange(_firstCardIndex, kNoCard)];
    const bool isPair = card.Id == first.Id;
    card.State = first.State = isPair ? FOUND : FACE_DOWN;
    return isPair;
}

bool MemoryModel::IsFound(int index) const {
    RequireCard(index);
    return _cardsModel[index].State == FOUND;
}

int MemoryModel::FoundPairCount() const {
    // The two cards of a pair become FOUND together, so the count is even and halving it loses
    // nothing.
    return static_cast<int>(std::ranges::count(_cardsModel, FOUND, &MemoryCardModel::State)) / 2;
}

bool MemoryModel::CheckWinCondition() const { return FoundPairCount() == PairCount(); }

// Compares numbers and ignores state, so it also answers for cards already found. The 0 at the end
// is not reached with a dealt list, where each number occurs twice.
int MemoryModel::GetSiblingCardIndex(int index) const {
    RequireCard(index);
    for (int other = 0; other < CardCount(); ++other) {
        if (other != index && _cardsModel[other].Id == _cardsModel[index].Id) return other;
    }
    return 0;
}

std::vector<MemoryModel::Pair> MemoryModel::GetIndexOfPairs() const {
    std::vector<Pair> pairs;
    for (int index = 0; index < CardCount(); ++index) {
        // Each pair is met from both sides and kept only from its lower index: numbers 0, 1, 1, 0
        // give (0, 3) and (1, 2).
        if (const int sibling = GetSiblingCardIndex(index); sibling > index) pairs.emplace_back(index, sibling);
    }
    return pairs;
}

}  // namespace mimsy
