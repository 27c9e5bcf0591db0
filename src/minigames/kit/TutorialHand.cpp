#include "minigames/kit/TutorialHand.h"

#include "app/tips/HandManager.h"

namespace mimsy {

using namespace engine;

void TutorialHand::PointAt(Vec2 position) { _hand = HandManager::Get()->CreateHandClick(position); }

void TutorialHand::Stroke(Vec2 from, Vec2 to, float seconds) {
    _hand = HandManager::Get()->CreateHandDrag(from, to, seconds, /*enableTrail=*/true);
}

void TutorialHand::StrokeThrough(std::vector<Vec2> points, float seconds) {
    _hand = HandManager::Get()->CreateHandDragThrough(std::move(points), seconds, /*enableTrail=*/true);
}

void TutorialHand::HoldAt(Vec2 position, float seconds) { Drag(position, position, seconds); }

void TutorialHand::Drag(Vec2 from, Vec2 to, float seconds) {
    _hand = HandManager::Get()->CreateHandDrag(from, to, seconds, /*enableTrail=*/false);
}

void TutorialHand::MoveTo(Vec2 position) {
    if (_hand) _hand->SetClick(position, /*restart=*/true);
}

void TutorialHand::Dismiss() {
    // Another game's hand, or one that is already gone, is not ours to take away.
    if (std::exchange(_hand, {})) HandManager::Get()->DestroyHand();
}

}  // namespace mimsy
