#pragma once

#include <utility>
#include <vector>

#include "minigames/framework/GameModel.h"

namespace mimsy {

struct MemoryCardModel {
    enum class MemoryCardState { FACE_DOWN, FACE_UP, FOUND };

    static void Describe(engine::Schema<MemoryCardModel>& schema);
    bool operator==(const MemoryCardModel&) const = default;

    /// The number of its pair, which is also the `Characters` value of whom it shows.
    int Id = 0;
    MemoryCardState State = MemoryCardState::FACE_DOWN;
};
ENGINE_ENUM(MemoryCardModel::MemoryCardState, FACE_DOWN, FACE_UP, FOUND);

/// A shuffled grid of pairs, turned two cards at a time. It cannot be lost.
class MemoryModel : public GameModel {
public:
    enum class GameState { NO_CHOICE, ONE_FLIPPED };
    using Pair = std::pair<int, int>;

    static constexpr int kNoCard = -1;

    static void Describe(engine::Schema<MemoryModel>& schema);

    /// True when this card completes a pair. A mismatch leaves both face down at once. Throws for an unknown card.
    bool OnClickCard(int index);
    bool CheckWinCondition() const override;

    /// In the order of their first cards.
    std::vector<Pair> GetIndexOfPairs() const;
    int GetSiblingCardIndex(int index) const;
    bool IsFound(int index) const;
    int FoundPairCount() const;
    int PairCount() const { return _rows * _columns / 2; }

    /// Row by row.
    const std::vector<MemoryCardModel>& CardsModel() const { return _cardsModel; }
    int Rows() const { return _rows; }
    int Columns() const { return _columns; }
    GameState State() const { return _firstCardIndex == kNoCard ? GameState::NO_CHOICE : GameState::ONE_FLIPPED; }
    int FirstCardIndex() const { return _firstCardIndex; }

protected:
    void OnGameInitialize() override;
    void OnGameStart() override;
    void OnGameEnd() override;
    GameResult EvaluateGameResult() const override;

private:
    void GenerateCards();
    int CardCount() const { return static_cast<int>(_cardsModel.size()); }
    void RequireCard(int index) const;

    /// The slips that the grade holds against the child. None is counted, so every game ends PERFECT.
    int _numCardTaps = 0;
    int _rows = 4;
    int _columns = 4;
    std::vector<MemoryCardModel> _cardsModel;
    int _firstCardIndex = kNoCard;
};

}  // namespace mimsy
