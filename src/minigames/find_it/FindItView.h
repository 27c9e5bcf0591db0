#pragma once

#include <vector>

#include "minigames/find_it/FindItCard.h"
#include "minigames/find_it/FindItModel.h"
#include "minigames/framework/GameView.h"
#include "minigames/kit/StepBar.h"

namespace engine {
class AudioClip;
}

namespace mimsy {

class ProgressbarRender;

/// The reference card, the grid of options and Mimsy, who peeps up to see each pick.
class FindItView : public GameView {
public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 3;

    static void Describe(engine::Schema<FindItView>& schema);

    void StartGame() override;
    /// The bar glides to `done` rounds out of `needed`, and celebrates when they are all done.
    void ShowProgress(int done, int needed) { _bar.Show(static_cast<float>(done), static_cast<float>(needed)); }

    /// Dresses the cards, without showing them. Throws when no art set is that of the reference's character.
    void UpdateCardRenders(const FindItModel::CardModel& reference, const std::vector<FindItModel::CardModel>& options);
    /// The cards pop in, the reference first.
    engine::Routine DrawPuzzle() { return SpawnOptionsCoroutine(); }
    /// Plays a pick out, and calls back when it is over.
    void PickCard(int index, bool match, Completion onCompleteCallback);
    void StartNewRound(const FindItModel::CardModel& reference, const std::vector<FindItModel::CardModel>& options);

    /// The cards that a wave from `index` reaches one after another: left, right, above, below.
    static std::vector<int> GetNeighbors(int index, int columns, int rows);
    /// The cards grouped by their distance from `index` on the grid, nearest first.
    static std::vector<std::vector<int>> WaveFrom(int index, int columns, int rows);

    const FindItCard& ReferenceCard() const { return *_referenceCard; }
    const std::vector<engine::Ref<FindItCard>>& OptionCards() const { return _optionCards; }
    engine::Vec2 OptionPosition(int index) const { return _optionCards.at(index)->GetObject().Position(); }

protected:
    void OnValidate() override;

private:
    engine::Routine SpawnOptionsCoroutine();
    engine::Routine NextRoundCoroutine(FindItModel::CardModel reference, std::vector<FindItModel::CardModel> options);
    engine::Routine PickCardAnimation(int selectedIndex, bool match, Completion onCompleteCallback);
    void Dress(FindItCard& card, const FindItCardSO& set, const FindItModel::CardModel& model) const;

    engine::Ref<FindItCard> _referenceCard;
    engine::Ref<ProgressbarRender> _progressBar;
    std::vector<engine::Ref<FindItCard>> _optionCards;
    engine::Ref<engine::Object> _mimsyRectTransform;
    float _mimsyDistanceToMove = 3;
    float _mimsyTimeToGoIn = 0.2f;
    float _mimsyTimeToGoOut = 0.5f;
    engine::Ref<engine::AudioClip> _optionsSpawnSFX;
    std::vector<engine::Ref<FindItCardSO>> _cardResourcesSO;

    StepBar _bar;
    engine::RoutineSlot _pickCardAnimation;
    engine::RoutineSlot _newRoundCoroutine;
};

}  // namespace mimsy
