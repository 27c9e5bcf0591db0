/*
 * Deals a round of matching cards into two columns and moves the columns on and off the screen.
 * DrawPuzzle makes one friend and one thing for each pair, shuffles only the order in which the
 * things are shown, and then slides both columns in. AnimationOut slides them back to the places
 * they wait in, and DestroyPuzzle has to run between two rounds, as it is what empties the list of
 * friends. AllConnected and NoPairsFound work out the round's progress from the friends' Solved
 * flags, so no separate count has to be kept.
 */
#include "minigames/connections/ConnectionsView.h"

#include <algorithm>

#include "WickFramework/utilities/RandomExtensions.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "minigames/connections/ConnectionsLine.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ConnectionsView);

namespace {
constexpr float kSlideSeconds = 0.3f;
}

void ConnectionsView::Describe(Schema<ConnectionsView>& schema) {
    schema.Extends<GameView>()
        .Required("_leftLayoutGroup", &ConnectionsView::_leftLayoutGroup)
        .Required("_rightLayoutGroup", &ConnectionsView::_rightLayoutGroup)
        .Required("_connectionItemLeftPF", &ConnectionsView::_connectionItemLeftPF)
        .Required("_connectionItemRightPF", &ConnectionsView::_connectionItemRightPF)
        .Required("_lines", &ConnectionsView::_lines)
        .Field("_slideDistance", &ConnectionsView::_slideDistance)
        .Field("_sfxIn", &ConnectionsView::_sfxIn)
        .Field("_sfxOut", &ConnectionsView::_sfxOut);
}

// Runs once, before the first slide. With a slide distance of 5, a left column laid out at x = -3
// is remembered there and waits at -8, and a right one at 3 waits at 8. AnimationOut ends at these
// same waiting places, so later rounds need no new measurement.
void ConnectionsView::TakePlayPositions() {
    // Where the canvas lays the columns out on this screen, once the camera has been fitted to it.
    Layout::RebuildNow(*_leftLayoutGroup->Parent());
    _leftLayoutPosition = Vec2(_leftLayoutGroup->Position());
    _rightLayoutPosition = Vec2(_rightLayoutGroup->Position());
    _leftLayoutGroup->SetPosition(_leftLayoutPosition - Vec2(_slideDistance, 0));
    _rightLayoutGroup->SetPosition(_rightLayoutPosition + Vec2(_slideDistance, 0));
    _hasPlayPositions = true;
}

Routine ConnectionsView::DrawPuzzle(std::vector<ConnectionsModel::ConnectionsPair> pairs) {
    if (!_hasPlayPositions) TakePlayPositions();
    _rightItems.clear();
    // The pair's index becomes the Id of both its cards, which is what ties partners together once
    // the things are shuffled.
    for (int k = 0; k < static_cast<int>(pairs.size()); ++k) {
        const ConnectionsModel::ConnectionsPair& pair = pairs[static_cast<std::size_t>(k)];
        const Ref<ConnectionsItemLeft> left = Instantiate(_connectionItemLeftPF, _leftLayoutGroup);
        left->Init(k);
        // The pair's field names run across the columns: RightItem dresses the friend on the left,
        // and LeftItemsList supplies the thing on the right.
        left->ChangeSkeleton(pair.RightItem, pair.CharacterId);
        _leftItems.push_back(left);

        const Ref<ConnectionsItemRight> right = Instantiate(_connectionItemRightPF, _rightLayoutGroup);
        right->Init(k);
        right->ChangeImage(wick::GetRandom(pair.LeftItemsList));
        _rightItems.push_back(right);
    }
    // The layout shows the things in the order of their objects, which differs from the friends'.
    for (const int k : wick::GetShuffledList(static_cast<int>(_rightItems.size())))
        _rightItems[static_cast<std::size_t>(k)]->GetObject().SetAsLastSibling();
    // Both columns are laid out after the shuffle, so that the cards have their places before they
    // slide into view. A shuffle of 2, 0, 1 sends card 2 to the end, then 0, then 1, leaving them
    // in that order while _rightItems stays 0, 1, 2.
    Layout::RebuildNow(*_leftLayoutGroup);
    Layout::RebuildNow(*_rightLayoutGroup);
    co_await AnimationIn();
}

Routine ConnectionsView::AnimationIn() {
    PlaySound(_sfxIn);
    co_await SlideColumns(_leftLayoutPosition.x, _rightLayoutPosition.x, Ease::OutQuad);
}

Routine ConnectionsView::AnimationOut() {
    _lines->DestroyAllLines();
    PlaySound(_sfxOut);
    co_await SlideColumns(_leftLayoutPosition.x - _slideDistance, _rightLayoutPosition.x + _slideDistance,
                          Ease::InQuad);
}

Routine ConnectionsView::SlideColumns(float leftX, float rightX, Ease ease) {
    tween::MoveX(*this, *_leftLayoutGroup, leftX, kSlideSeconds).Ease(ease);
    tween::MoveX(*this, *_rightLayoutGroup, rightX, kSlideSeconds).Ease(ease);
    // Both tweens run side by side, so one wait of the same length covers them. A change to one
    // duration must reach the other, or callers go on too early or too late.
    co_await Seconds(kSlideSeconds);
}

void ConnectionsView::DestroyPuzzle() {
    _lines->DestroyAllLines();
    auto destroy = [](const auto& item) {
        if (!item) return;
        // Out of the layout at once: destruction waits for the end of the frame, and the next cards come before.
        item->GetObject().SetActive(false);
        item->GetObject().Destroy();
    };
    std::ranges::for_each(_leftItems, destroy);
    std::ranges::for_each(_rightItems, destroy);
    _leftItems.clear();
    _rightItems.clear();
}

// True as well when there are no cards, before the first round or after DestroyPuzzle; the same
// holds for NoPairsFound.
bool ConnectionsView::AllConnected() const {
    return std::ranges::all_of(_leftItems, [](const Ref<ConnectionsItemLeft>& item) { return item->Solved; });
}

bool ConnectionsView::NoPairsFound() const {
    return std::ranges::none_of(_leftItems, [](const Ref<ConnectionsItemLeft>& item) { return item->Solved; });
}

// Needs a drawn round: at(0) throws std::out_of_range when there are no cards.
Vec2 ConnectionsView::GetLeftItemTutorialPosition() const { return Vec2(_leftItems.at(0)->GetObject().Position()); }

Vec2 ConnectionsView::GetRightItemTutorialPosition() const {
    if (_leftItems.empty()) return {0, 0};
    const int id = _leftItems.front()->Id();
    // Searched by Id, and the position is read from the object itself, so the shuffle is taken
    // into account.
    const auto partner =
        std::ranges::find_if(_rightItems, [id](const Ref<ConnectionsItemRight>& item) { return item->Id() == id; });
    return partner == _rightItems.end() ? Vec2(0, 0) : Vec2((*partner)->GetObject().Position());
}

}  // namespace mimsy
