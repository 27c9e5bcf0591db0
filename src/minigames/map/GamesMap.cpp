/*
 * Sets up the row of points and scrolls to one of them. The nth point that gives a reward belongs
 * to the nth item of the subcategory, and both PrepareMap and SetUpKeepsys count that way, so they
 * agree on each point's figure. Reward points beyond the last item get none.
 */
#include "minigames/map/GamesMap.h"

#include "app/catalogue/ItemCategory.h"
#include "minigames/map/GameMapPoint.h"
#include "minigames/map/WorldScroller.h"

namespace mimsy {

using namespace engine;

namespace {

/// More levels than any map holds.
constexpr int kEveryLevel = 101;

}  // namespace

ENGINE_REGISTER(GamesMap);

void GamesMap::Describe(Schema<GamesMap>& schema) {
    schema.Extends<Component>()
        .Field("_gamePoints", &GamesMap::_gamePoints)
        .Field("_scroller", &GamesMap::_scroller)
        .Field("_keepsysSubCategory", &GamesMap::_keepsysSubCategory);
}

// With 101 every index from 0 to 100 counts as completed, so only a point after those could have
// its figure painted.
void GamesMap::SetUpMap(int /*currentLevel*/) { PrepareMap(kEveryLevel); }

void GamesMap::PrepareMap(int currentLevel) {
    const std::size_t figures = _keepsysSubCategory ? _keepsysSubCategory->Items.size() : 0;
    std::size_t reward = 0;
    for (int index = 0; index < PointCount(); ++index) {
        GameMapPoint& point = *_gamePoints[static_cast<std::size_t>(index)];
        if (index < currentLevel) {
            point.MarkAsCompleted();
        } else if (point.GivesReward() && reward < figures) {
            point.PaintKeepsy(_keepsysSubCategory->Items[reward]);
        }
        // Completed points count too. If points 1 and 4 give rewards and the level is 3, point 4
        // gets item 1, not item 0.
        if (point.GivesReward()) ++reward;
    }
    ScrollToLevel(currentLevel);
}

void GamesMap::SetUpKeepsys() {
    const std::size_t figures = _keepsysSubCategory ? _keepsysSubCategory->Items.size() : 0;
    std::size_t reward = 0;
    for (const Ref<GameMapPoint>& point : _gamePoints) {
        if (!point->GivesReward()) continue;
        if (reward < figures) point->SetKeepsyData(_keepsysSubCategory->Items[reward]);
        ++reward;
    }
}

void GamesMap::ScrollToLevel(int level) {
    // An empty list would also give the clamp below an upper limit below its lower one.
    if (_gamePoints.empty() || !_scroller) return;
    const Ref<GameMapPoint>& point = _gamePoints[static_cast<std::size_t>(std::clamp(level, 0, PointCount() - 1))];
    // The point's height in the map is scaled and turned round, as the map moves against it:
    // height 10 at scale 0.5 gives -5.
    _scroller->ScrollToPosition(GetObject().LocalScale().y * -point->GetObject().LocalPosition().y);
}

bool GamesMap::LevelAchieved(int level) {
    // Not clamped, unlike ScrollToLevel: a level without a point celebrates nothing.
    const Ref<GameMapPoint> point = GetGameMapPoint(level);
    if (!point) return false;
    point->StartRoutine(point->JustCompletedRoutine());
    return point->GivesReward();
}

Ref<GameMapPoint> GamesMap::GetGameMapPoint(int index) const {
    return index >= 0 && index < PointCount() ? _gamePoints[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace mimsy
