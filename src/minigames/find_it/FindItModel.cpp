/*
 * Deals the cards, judges the picks and keeps the score, and leaves all drawing to the view.
 * Initializing deals round 1; the control then passes picks to PickCard and, after a right one,
 * either ends the game or calls StartNewRound. Errors add up over all the rounds and decide the
 * grade.
 */
#include "minigames/find_it/FindItModel.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace mimsy {

using namespace engine;

namespace {

// Leaves the character out, because the view dresses the whole table from the reference's set:
// cards with the same four indexes look alike whoever they belong to.
bool SameInFourLayers(const FindItModel::CardModel& a, const FindItModel::CardModel& b) {
    return a.FaceType == b.FaceType && a.EyesType == b.EyesType && a.GlassesType == b.GlassesType &&
           a.ComplementType == b.ComplementType;
}

}  // namespace

void FindItModel::CardModel::Describe(Schema<CardModel>& schema) {
    schema.Shown("Character", &CardModel::Character)
        .Shown("FaceType", &CardModel::FaceType)
        .Shown("GlassesType", &CardModel::GlassesType)
        .Shown("EyesType", &CardModel::EyesType)
        .Shown("ComplementType", &CardModel::ComplementType);
}

void FindItModel::Describe(Schema<FindItModel>& schema) {
    schema.Extends<GameModel>()
        .Field("totalRounds", &FindItModel::_totalRounds)
        .Field("maxReferences", &FindItModel::_maxReferences)
        .Field("cardResourcesSO", &FindItModel::_cardResourcesSO)
        .Shown("referenceFace", &FindItModel::_referenceFace)
        .Shown("options", &FindItModel::_options)
        .Shown("currentRound", &FindItModel::_currentRound)
        .Shown("completedRound", &FindItModel::_completedRound)
        .Shown("errorCount", &FindItModel::_errorCount);
}

FindItModel::FindItModel(std::vector<Ref<FindItCardSO>> cardResources, int maxReferences)
    : _maxReferences(maxReferences), _cardResourcesSO(std::move(cardResources)) {}

void FindItModel::OnGameInitialize() {
    GenerateCards();
    _completedRound = false;
    _currentRound = 1;
    _errorCount = 0;
}

void FindItModel::OnGameStart() { Log::Info("Model Started."); }

void FindItModel::OnGameEnd() { Log::Info("Model ended."); }

GameResult FindItModel::EvaluateGameResult() const {
    if (_errorCount == 0) return GameResult::PERFECT;
    return _errorCount == 1 ? GameResult::GOOD : GameResult::BAD;
}

// The outcome also stays in _completedRound, which the control reads when the pick's animation is
// over. A wrong pick and then the right one leave it true, with one error counted.
bool FindItModel::PickCard(int index) {
    if (index < 0 || index >= std::ssize(_options)) throw std::out_of_range("Index out of range in PickCard");
    _completedRound = _options[index].Matches(_referenceFace);
    if (!_completedRound) ++_errorCount;
    return _completedRound;
}

// The control asks CheckWinCondition first: finishing round 4 of 5 leads here and makes it 5,
// while finishing round 5 ends the game.
void FindItModel::StartNewRound() {
    GenerateCards();
    _completedRound = false;
    ++_currentRound;
    Log::Info("Starting round {}/{}", _currentRound, _totalRounds);
}

int FindItModel::GetReferenceIndex() const {
    // After a deal just one option can match, since the look-alikes are all drawn with the
    // reference excluded.
    const auto twin =
        std::ranges::find_if(_options, [this](const CardModel& card) { return card.Matches(_referenceFace); });
    return twin == _options.end() ? 0 : static_cast<int>(twin - _options.begin());
}

void FindItModel::GenerateCards() {
    _referenceFace = GenerateRandomCard(nullptr);
    // The twin stays at index 0 until the shuffle. The loops below start at 1, so a redraw cannot
    // replace it.
    _options.assign(1, _referenceFace);
    for (int card = 1; card < _maxReferences; ++card) _options.push_back(GenerateRandomCard(&_referenceFace));

    // Two look-alikes that share their eyes and glasses would be told apart by the smaller layers alone.
    for (int i = 1; i < std::ssize(_options); ++i) {
        for (int j = 1; j < std::ssize(_options); ++j) {
            if (i != j && _options[i].GlassesType == _options[j].GlassesType &&
                _options[i].EyesType == _options[j].EyesType) {
                _options[j] = GenerateRandomCard(&_referenceFace);
            }
        }
    }

    // Shuffles by sorting on random keys: cards keyed 70, 12 and 45 come out as the second, the
    // third and the first.
    std::vector<std::pair<int, CardModel>> keyed;
    for (const CardModel& card : _options) keyed.emplace_back(Random::Range(0, std::numeric_limits<int>::max()), card);
    std::ranges::stable_sort(keyed, {}, &std::pair<int, CardModel>::first);
    std::ranges::transform(keyed, _options.begin(), &std::pair<int, CardModel>::second);
}

FindItModel::CardModel FindItModel::GenerateRandomCard(const CardModel* exclude) const {
    if (_cardResourcesSO.empty()) throw std::runtime_error("No matching character resources found.");
    // One set serves the whole card, so all four indexes are drawn from the lists of the same
    // character.
    const Ref<FindItCardSO>& set = _cardResourcesSO[Random::Index(_cardResourcesSO.size())];
    if (!set) throw std::runtime_error("No matching character resources found.");
    CardModel card;
    do {
        card = CardModel(set->MainCharacter(), GetValidIndex(set->FaceSprites()), GetValidIndex(set->EyesSprites()),
                         GetValidIndex(set->GlassesSprites()), GetValidIndex(set->ComplementSprites()));
    } while (exclude && SameInFourLayers(card, *exclude));
    return card;
}

int FindItModel::GetValidIndex(const FindItCardSO::Sprites& sprites) {
    // An empty list has no index to draw; -1 marks that, and FindItCardSO answers it with an empty
    // picture.
    return sprites.empty() ? -1 : static_cast<int>(Random::Index(sprites.size()));
}

}  // namespace mimsy
