#pragma once

#include <vector>

#include "app/cast/Characters.h"
#include "minigames/find_it/FindItCardSO.h"
#include "minigames/framework/GameModel.h"

namespace mimsy {

/// Five rounds of "which card is this one?". Each round deals a reference and its twin among look-alikes; a right pick
/// deals again, a wrong one counts against the grade and leaves the cards as they are.
class FindItModel : public GameModel {
public:
    /// One card: whose face it is, and which picture of each layer it shows.
    struct CardModel {
        static void Describe(engine::Schema<CardModel>& schema);

        CardModel() = default;
        CardModel(Characters character, int faceType, int eyesType, int glassesType, int complementType)
            : Character(character),
              FaceType(faceType),
              GlassesType(glassesType),
              EyesType(eyesType),
              ComplementType(complementType) {}

        bool Matches(const CardModel& other) const { return *this == other; }
        bool operator==(const CardModel&) const = default;

        Characters Character = Characters::MIMSY;
        int FaceType = 0, GlassesType = 0, EyesType = 0, ComplementType = 0;
    };

    static void Describe(engine::Schema<FindItModel>& schema);

    FindItModel() = default;
    /// Deals from these sets, as the template's model does from its own.
    FindItModel(std::vector<engine::Ref<FindItCardSO>> cardResources, int maxReferences);

    /// Whether that option is the reference's twin. A mismatch counts as an error. Throws for an index with no card.
    bool PickCard(int index);
    void StartNewRound();
    /// The option that is the reference's twin; 0 when none is.
    int GetReferenceIndex() const;

    bool CheckWinCondition() const override { return _currentRound >= _totalRounds; }

    const CardModel& Reference() const { return _referenceFace; }
    /// In the order of the grid, row by row.
    const std::vector<CardModel>& Options() const { return _options; }
    int CurrentRound() const { return _currentRound; }
    int TotalRounds() const { return _totalRounds; }
    bool CompletedRound() const { return _completedRound; }
    int ErrorCount() const { return _errorCount; }
    float Progress() const { return static_cast<float>(_currentRound) / static_cast<float>(_totalRounds); }

protected:
    void OnGameInitialize() override;
    void OnGameStart() override;
    void OnGameEnd() override;
    GameResult EvaluateGameResult() const override;

private:
    void GenerateCards();
    /// Any face of any set, but never one whose four pictures are all those of `exclude`.
    CardModel GenerateRandomCard(const CardModel* exclude) const;
    static int GetValidIndex(const FindItCardSO::Sprites& sprites);

    int _totalRounds = 5;
    int _maxReferences = 6;
    std::vector<engine::Ref<FindItCardSO>> _cardResourcesSO;
    CardModel _referenceFace;
    std::vector<CardModel> _options;
    int _currentRound = 1;
    bool _completedRound = false;
    int _errorCount = 0;
};

}  // namespace mimsy
