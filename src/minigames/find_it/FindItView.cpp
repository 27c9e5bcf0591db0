/*
 * Shows the puzzle and plays out what the control asks for: dressing the cards, popping them in
 * and answering a pick. The longer shows are routines, with one slot for picks and another for new
 * rounds. A pick's routine ends by calling the control back, which hears no further pick until
 * then and may start the next round from inside that call.
 */
#include "minigames/find_it/FindItView.h"

#include <algorithm>
#include <stdexcept>

#include "app/audio/AudioManager.h"
#include "app/audio/VoiceExpressionManager.h"
#include "app/effects/FXManager.h"
#include "app/widgets/ProgressbarRender.h"
#include "engine/data/Node.h"
#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;
using Voice = VoiceExpressionManager;

ENGINE_REGISTER(FindItView);

namespace {
constexpr float kSpawnGapSeconds = 0.1f;
constexpr float kWaveStepSeconds = 0.1f;
constexpr float kMimsyLooksSeconds = 1;
}  // namespace

void FindItView::Describe(Schema<FindItView>& schema) {
    schema.Extends<GameView>()
        .Required("referenceCard", &FindItView::_referenceCard)
        .Required("progressBar", &FindItView::_progressBar)
        .Required("optionCards", &FindItView::_optionCards)
        .Required("mimsyRectTransform", &FindItView::_mimsyRectTransform)
        .Field("mimsyDistanceToMove", &FindItView::_mimsyDistanceToMove)
        .Field("mimsyTimeToGoIn", &FindItView::_mimsyTimeToGoIn)
        .Field("mimsyTimeToGoOut", &FindItView::_mimsyTimeToGoOut)
        .Field("_optionsSpawnSFX", &FindItView::_optionsSpawnSFX)
        .Required("cardResourcesSO", &FindItView::_cardResourcesSO);
}

void FindItView::OnValidate() {
    GameView::OnValidate();
    // The wave numbers the cards 0 to 11 and looks each of them up in this list, so a shorter list
    // would make it throw.
    if (std::ssize(_optionCards) != kColumns * kRows) {
        throw ContentError("the table needs a card in each of its four columns and three rows");
    }
}

void FindItView::StartGame() { _bar = StepBar::Emptied(_progressBar); }

void FindItView::UpdateCardRenders(const FindItModel::CardModel& reference,
                                   const std::vector<FindItModel::CardModel>& options) {
    // The reference's character chooses the set for the whole table; the options' own characters
    // are not consulted. Empty entries are passed over.
    const auto set = std::ranges::find_if(_cardResourcesSO, [&](const Ref<FindItCardSO>& candidate) {
        return candidate && candidate->MainCharacter() == reference.Character;
    });
    if (set == _cardResourcesSO.end()) throw std::runtime_error("No matching character resources found.");

    Dress(*_referenceCard, **set, reference);
    const std::size_t count = std::min(options.size(), _optionCards.size());
    for (std::size_t card = 0; card < count; ++card) Dress(*_optionCards[card], **set, options[card]);
}

// Initialize also returns the animator to its first state, so cards that burst in the last round
// are ready to pop in again.
void FindItView::Dress(FindItCard& card, const FindItCardSO& set, const FindItModel::CardModel& model) const {
    card.Initialize(set.FaceSprite(model.FaceType), set.EyesSprite(model.EyesType),
                    set.GlassesSprite(model.GlassesType), set.ComplementSprite(model.ComplementType));
}

Routine FindItView::SpawnOptionsCoroutine() {
    // PlaySpawn returns the length of the state being left, and the options start after half of
    // that. Twelve of them, 0.1 seconds apart, then take 1.2 seconds.
    co_await Seconds(_referenceCard->PlaySpawn() / 2);
    for (const Ref<FindItCard>& card : _optionCards) {
        if (_optionsSpawnSFX) AudioManager::Get()->PlaySound(_optionsSpawnSFX);
        card->PlaySpawn();
        co_await Seconds(kSpawnGapSeconds);
    }
}

void FindItView::StartNewRound(const FindItModel::CardModel& reference,
                               const std::vector<FindItModel::CardModel>& options) {
    // This is called from the end of the pick's routine, so it needs a slot of its own: restarting
    // the pick's would replace the routine that is still running.
    _newRoundCoroutine.Restart(*this, NextRoundCoroutine(reference, options));
}

// Takes its cards by value, since a routine that is suspended can outlive whatever its caller's
// references point to.
Routine FindItView::NextRoundCoroutine(FindItModel::CardModel reference, std::vector<FindItModel::CardModel> options) {
    UpdateCardRenders(reference, options);
    co_await SpawnOptionsCoroutine();
}

void FindItView::PickCard(int index, bool match, Completion onCompleteCallback) {
    _pickCardAnimation.Restart(*this, PickCardAnimation(index, match, std::move(onCompleteCallback)));
}

Routine FindItView::PickCardAnimation(int selectedIndex, bool match, Completion onCompleteCallback) {
    if (match) {
        Voice::Say(Voice::ExpressionType::WIN, Voice::CharacterID::MIMSY);
        FXManager::Get()->ExtendedGameGoodStepFX(OptionPosition(selectedIndex));
    } else {
        Voice::Say(Voice::ExpressionType::LOSE, Voice::CharacterID::MIMSY);
        FXManager::Get()->ExtendedGameBadStepFX();
    }
    co_await NextFrame();

    Object& mimsy = *_mimsyRectTransform;
    // Mimsy must be at rest when this is read, because the way down ends here. The control ensures
    // it by ignoring taps until the callback.
    const float restY = mimsy.Position().y;
    co_await tween::MoveY(*this, mimsy, restY + _mimsyDistanceToMove, _mimsyTimeToGoIn).Ease(Ease::InQuad);

    // A pick in a corner makes six rings and so 0.6 seconds of wave, one next to the middle fewer.
    // After a match every option bursts, the twin too; after a miss they all wobble and stay.
    for (const std::vector<int>& level : WaveFrom(selectedIndex, kColumns, kRows)) {
        for (const int card : level) match ? _optionCards.at(card)->PlayBreak() : _optionCards.at(card)->PlayBounce();
        co_await Seconds(kWaveStepSeconds);
    }
    // The wave's last ring has a beat of its own before Mimsy looks on.
    co_await Seconds(kWaveStepSeconds);

    co_await Seconds(kMimsyLooksSeconds);
    co_await tween::MoveY(*this, mimsy, restY, _mimsyTimeToGoOut).Ease(Ease::InQuad);
    co_await Seconds(kMimsyLooksSeconds);

    // The reference bursts last, and the callback waits for it, because the next round dresses
    // this same card anew.
    if (match) co_await Seconds(_referenceCard->PlayBreak());
    onCompleteCallback();
}

// The column checks keep a wave from wrapping round to the next row: in a grid of 4 by 3, card 3
// has the neighbors 2 and 7, but not 4.
std::vector<int> FindItView::GetNeighbors(int index, int columns, int rows) {
    const int column = index % columns;
    const int row = index / columns;
    std::vector<int> neighbors;
    if (column > 0) neighbors.push_back(index - 1);
    if (column < columns - 1) neighbors.push_back(index + 1);
    if (row > 0) neighbors.push_back(index - columns);
    if (row < rows - 1) neighbors.push_back(index + columns);
    return neighbors;
}

// A breadth-first search, in which each ring is found from the one before. From card 0 in a grid
// of 4 by 3 the rings are {0}, {1, 4}, {2, 5, 8}, {3, 6, 9}, {7, 10} and {11}. An index outside
// the grid throws at distance.at.
std::vector<std::vector<int>> FindItView::WaveFrom(int index, int columns, int rows) {
    std::vector<int> distance(static_cast<std::size_t>(columns * rows), -1);
    std::vector<std::vector<int>> levels{{index}};
    distance.at(index) = 0;
    while (true) {
        std::vector<int> next;
        for (const int card : levels.back()) {
            for (const int neighbor : GetNeighbors(card, columns, rows)) {
                if (distance[neighbor] >= 0) continue;
                // Marking a card as soon as it is found keeps it from entering the ring twice, as
                // card 5 would through both 1 and 4.
                distance[neighbor] = static_cast<int>(levels.size());
                next.push_back(neighbor);
            }
        }
        if (next.empty()) return levels;
        levels.push_back(std::move(next));
    }
}

}  // namespace mimsy
