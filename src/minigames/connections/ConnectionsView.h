#pragma once

#include <vector>

#include "engine/tween/Ease.h"
#include "minigames/connections/ConnectionsItemLeft.h"
#include "minigames/connections/ConnectionsItemRight.h"
#include "minigames/connections/ConnectionsModel.h"
#include "minigames/framework/GameView.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace mimsy {

class ConnectionsLine;

/// Two columns of cards on a canvas, the friends on the left and their things on the right in another order. Each
/// column slides in from its own side for a round, and out again after it. Their places in play are those where the
/// canvas lays them out when the first round is drawn.
class ConnectionsView : public GameView {
public:
    static void Describe(engine::Schema<ConnectionsView>& schema);

    /// Builds the round's cards and slides the columns in; ends once they are in place.
    engine::Routine DrawPuzzle(std::vector<ConnectionsModel::ConnectionsPair> pairs);
    engine::Routine AnimationIn();
    /// Takes the lines away and slides the columns out.
    engine::Routine AnimationOut();
    /// The lines and the cards.
    void DestroyPuzzle();

    bool AllConnected() const;
    bool NoPairsFound() const;
    /// Where the first friend stands, and its partner.
    engine::Vec2 GetLeftItemTutorialPosition() const;
    engine::Vec2 GetRightItemTutorialPosition() const;

    /// In pair order, both.
    const std::vector<engine::Ref<ConnectionsItemLeft>>& LeftItems() const { return _leftItems; }
    const std::vector<engine::Ref<ConnectionsItemRight>>& RightItems() const { return _rightItems; }
    engine::Ref<ConnectionsLine> Lines() const { return _lines; }
    const ConnectionsItemLeft& LeftItemTemplate() const { return *_connectionItemLeftPF; }

private:
    void TakePlayPositions();
    engine::Routine SlideColumns(float leftX, float rightX, engine::Ease ease);

    engine::Ref<engine::Object> _leftLayoutGroup;
    engine::Ref<engine::Object> _rightLayoutGroup;
    engine::Ref<ConnectionsItemLeft> _connectionItemLeftPF;
    engine::Ref<ConnectionsItemRight> _connectionItemRightPF;
    engine::Ref<ConnectionsLine> _lines;
    engine::Ref<engine::AudioClip> _sfxIn;
    engine::Ref<engine::AudioClip> _sfxOut;
    std::vector<engine::Ref<ConnectionsItemRight>> _rightItems;
    std::vector<engine::Ref<ConnectionsItemLeft>> _leftItems;
    engine::Vec2 _leftLayoutPosition;
    engine::Vec2 _rightLayoutPosition;
    bool _hasPlayPositions = false;
    /// How far to the side the columns wait, in world units.
    float _slideDistance = 5;
};

}  // namespace mimsy
