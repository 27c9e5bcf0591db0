/*
 * Builds one card view for each card of the model and lays them out in a grid, then brings them in
 * one after another. The views are kept in the model's order, so one index names the same card in
 * the model, in the view and in the click callback. Cards stay inactive until their turn in the
 * deal.
 */
#include "minigames/memory/MemoryView.h"

#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "minigames/memory/MemoryModel.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(MemoryView);

namespace {
constexpr float kDealSeconds = 0.5f;
constexpr float kSecondsBetweenCards = 0.05f;
}  // namespace

void MemoryView::Describe(Schema<MemoryView>& schema) {
    schema.Extends<GameView>()
        .Field("_xCardsGap", &MemoryView::_xCardsGap)
        .Field("_yCardsGap", &MemoryView::_yCardsGap)
        .Field("_scale", &MemoryView::_scale)
        .Required("_memoryCardPrefab", &MemoryView::_memoryCardPrefab)
        .Required("_gameContainer", &MemoryView::_gameContainer);
}

void MemoryView::RenderCards(const std::vector<MemoryCardModel>& cards, int columns, const Entity& owner,
                             const std::function<void(int)>& onClick) {
    for (int index = 0; const MemoryCardModel& model : cards) {
        // Numbers run from 0, so eight pairs need at least eight pictures on the prefab.
        if (model.Id >= _memoryCardPrefab->FaceCount()) throw std::out_of_range("Card id out of Sprites List Range");
        // With four columns, index 6 falls in column 2 of row 1, which is placed two gaps right
        // and one gap down.
        const Vec2i cell{index % columns, index / columns};
        MemoryCardView& card = *_memoryCardsView.emplace_back(Instantiate(_memoryCardPrefab, _gameContainer));
        // Both are captured by value: the callback must outlive this call, and the index goes on
        // counting.
        card.Initialize(owner, [onClick, index] { onClick(index); });
        card.UpdateCharacter(static_cast<Characters>(model.Id));
        card.GetObject().SetLocalPosition(Vec2(cell) * Vec2(_xCardsGap, -_yCardsGap));
        ++index;
    }
    _gameContainer->SetLocalScale(_scale);
    StartRoutine(AnimationIn());
}

Routine MemoryView::AnimationIn() {
    for (const Ref<MemoryCardView>& card : _memoryCardsView) {
        // Shrunk before it is activated, so that it does not appear at full size first.
        card->GetObject().SetLocalScale(0);
        card->GetObject().SetActive(true);
        tween::Scale(*this, card->GetObject(), 1, kDealSeconds).Ease(Ease::OutElastic);
        // Waits for the next start and not for the tween, so the cards overlap: the last of 16
        // starts after about 0.75 seconds.
        co_await Seconds(kSecondsBetweenCards);
    }
}

}  // namespace mimsy
