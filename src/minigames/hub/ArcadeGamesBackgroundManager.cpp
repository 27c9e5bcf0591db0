/*
 * Two backgrounds trade roles at each change, so the new look can come in over the old one.
 * OnCreate deals the roles from the first two entries, which is why OnValidate insists on them.
 * ChangeBackground then animates the one at the back and swaps the two references, and the sorting
 * orders follow the roles.
 */
#include "minigames/hub/ArcadeGamesBackgroundManager.h"

#include "engine/render/SortingGroup.h"
#include "minigames/results/ArcadeGamesInfiniteBackground.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ArcadeGamesBackgroundManager);

namespace {
constexpr int kFrontOrder = 2;
constexpr int kBackOrder = 1;
}  // namespace

void ArcadeGamesBackgroundManager::Describe(Schema<ArcadeGamesBackgroundManager>& schema) {
    schema.Extends<Component>().Required("_backgrounds", &ArcadeGamesBackgroundManager::_backgrounds);
}

void ArcadeGamesBackgroundManager::OnValidate() {
    if (_backgrounds.size() < 2) throw ContentError("_backgrounds needs two entries, to take turns.");
}

void ArcadeGamesBackgroundManager::OnCreate() {
    _currentBackground = _backgrounds[0];
    _nextBackground = _backgrounds[1];
    GoFront(*_currentBackground);
    GoBack(*_nextBackground);
}

void ArcadeGamesBackgroundManager::ChangeBackground(Color color, Ref<Sprite> icon, Vec2 position) {
    _nextBackground->GetObject().SetActive(true);
    _reveal.Restart(*this, _nextBackground->AnimationIn(color, icon, position));
    // The entrance starts before the swap, while _nextBackground still means the one behind. With
    // A in front and B behind, B enters, the roles swap, B gets order 2 and A order 1; the next
    // call brings in A.
    std::swap(_currentBackground, _nextBackground);
    GoFront(*_currentBackground);
    GoBack(*_nextBackground);
}

void ArcadeGamesBackgroundManager::GoFront(const ArcadeGamesInfiniteBackground& background) {
    background.GetComponent<SortingGroup>()->SetOrder(kFrontOrder);
}

void ArcadeGamesBackgroundManager::GoBack(const ArcadeGamesInfiniteBackground& background) {
    background.GetComponent<SortingGroup>()->SetOrder(kBackOrder);
}

}  // namespace mimsy
