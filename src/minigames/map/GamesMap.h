#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace mimsy {

class GameMapPoint;
class ItemSubCategory;
class WorldScroller;

/// A tall map of levels, one point each, some with a figure to win. It is always shown with every level reached
/// that it has, up to the hundred and first.
class GamesMap : public engine::Component {
public:
    static void Describe(engine::Schema<GamesMap>& schema);

    /// The level played makes no difference: the map shows every level reached.
    void SetUpMap(int currentLevel);
    void PrepareMap(int currentLevel);
    /// Hands the figures out to the reward points in order, while there are figures.
    void SetUpKeepsys();
    void ScrollToLevel(int level);
    /// Celebrates that level's point; answers whether it gives a figure.
    bool LevelAchieved(int level);
    bool AllLevelsCompleted(int /*currentLevel*/) const { return true; }
    engine::Ref<GameMapPoint> GetGameMapPoint(int index) const;

    const std::vector<engine::Ref<GameMapPoint>>& GamePoints() const { return _gamePoints; }

private:
    int PointCount() const { return static_cast<int>(_gamePoints.size()); }

    std::vector<engine::Ref<GameMapPoint>> _gamePoints;
    engine::Ref<WorldScroller> _scroller;
    engine::Ref<ItemSubCategory> _keepsysSubCategory;
};

}  // namespace mimsy
