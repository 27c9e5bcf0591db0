#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace mimsy {

class ItemModelData;
class MapKeepsy;

/// One level on the map of games played, with the stretch of path that leads to it, and perhaps a figure to win.
class GameMapPoint : public engine::Component {
public:
    static void Describe(engine::Schema<GameMapPoint>& schema);

    bool GivesReward() const { return _givesReward; }
    engine::Ref<ItemModelData> KeepsyData() const { return _keepsyData; }
    void SetKeepsyData(engine::Ref<ItemModelData> data) { _keepsyData = std::move(data); }
    engine::Ref<MapKeepsy> KeepsyReward() const { return _keepsyReward; }

    /// The path to it drawn, the point lit.
    void MarkAsCompleted();
    /// Shows the figure to win here, boxed, once its item has been made.
    void PaintKeepsy(engine::Ref<ItemModelData> keepsyData);
    /// Celebrates the point as reached just now; answers whether it gives a figure.
    bool JustCompleted();
    engine::Routine JustCompletedRoutine();

protected:
    void OnCreate() override;

private:
    void OnPrefabInstantiated(engine::Ref<engine::Object> made);

    bool _givesReward = false;
    engine::Ref<engine::SpriteRenderer> _assignedPath;
    engine::Ref<engine::SpriteRenderer> _pointRenderer;
    engine::Ref<engine::Sprite> _selectedPointSprite;
    engine::Ref<MapKeepsy> _mapKeepsyPrefab;
    engine::Ref<ItemModelData> _keepsyData;
    engine::Ref<MapKeepsy> _keepsyReward;
};

}  // namespace mimsy
