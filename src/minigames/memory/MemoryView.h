#pragma once

#include "minigames/framework/GameView.h"
#include "minigames/memory/MemoryCardView.h"

namespace mimsy {

struct MemoryCardModel;

/// Deals the cards in a grid that runs right and down from its container's origin.
class MemoryView : public GameView {
public:
    static void Describe(engine::Schema<MemoryView>& schema);

    /// `onClick` gets the index of a tapped card. Throws when there are more pairs than pictures.
    void RenderCards(const std::vector<MemoryCardModel>& cards, int columns, const engine::Entity& owner,
                     const std::function<void(int)>& onClick);

    MemoryCardView& Card(int index) const { return *_memoryCardsView.at(index); }
    engine::Vec2 GetCardPosition(int index) const { return Card(index).GetObject().Position(); }

    void FlipCard(int index, bool show) const { Card(index).Flip(show); }
    void PlayCardAnimation(int index, std::string_view animationName, bool loop) const {
        Card(index).PlaySkeletonAnimation(animationName, loop);
    }
    void ShakeCard(int index) const { Card(index).Shake(); }
    void FindCard(int index) const { Card(index).Find(); }

private:
    engine::Routine AnimationIn();

    float _xCardsGap = 1;
    float _yCardsGap = 1;
    float _scale = 0.5f;
    engine::Ref<MemoryCardView> _memoryCardPrefab;
    engine::Ref<engine::Object> _gameContainer;
    std::vector<engine::Ref<MemoryCardView>> _memoryCardsView;
};

}  // namespace mimsy
