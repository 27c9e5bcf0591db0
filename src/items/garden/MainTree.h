#pragma once

#include <vector>

#include "WickFramework/audio/GameAudio.h"
#include "app/touch/IPressable.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Particles;
}

namespace mimsy {

class BuildingControl;
class ItemModelData;

/// The big tree of a garden, which stands in the scenery rather than among the items. A tap shakes it and its leaves
/// fall; now and then it drops a new item at its foot, in the room that it belongs to, saved at once. A tap while it
/// still shakes does nothing.
class MainTree : public engine::Component, public IPressableDown {
public:
    static void Describe(engine::Schema<MainTree>& schema);

    void OnMainTreeTouched();
    void EmitParticles();
    void StopParticles();

    bool IsShaking() const { return _treePressed; }
    /// From 0, never, to 1, at every tap.
    void SetChanceToDrop(float chance) { _probabilidadGenerar = chance; }

    void OnPressDown() override { OnMainTreeTouched(); }
    bool RaycastTarget() const override { return true; }
    GlobalInputLayer GlobalGroup() const override { return GlobalInputLayer::Global; }
    /// Under every item and character, which stand in front of the scenery.
    int LayerDepth() const override { return 0; }
    int LayoutOrder() const override { return 0; }
    float YPosition() const override { return GetObject().Position().y; }
    engine::Ref<engine::Object> SelfGameObject() const override { return &GetObject(); }
    std::vector<engine::Ref<IPressable>> ContainedPressables() const override { return {}; }

protected:
    void OnStart() override;

private:
    engine::Routine TreeAction();
    engine::Routine Shake(engine::Ref<engine::Object> target, float duration, float magnitude);
    void GenerateItem();
    /// Where the new item appears: beside the spawn point, and never below the bottom of the view.
    engine::Vec3 SpawnPosition() const;
    void Welcome(engine::Object& made);
    static void GrowIn(engine::Object& made, engine::Vec3 size);

    engine::Ref<engine::Particles> _particles;
    std::vector<engine::Ref<ItemModelData>> _posiblesItems;
    float _probabilidadGenerar = 0.3f;
    engine::Ref<engine::Object> _spawnPoint;
    int _roomID = 0;
    engine::Ref<BuildingControl> _buildingControl;
    wick::GameAudio _rustle;
    bool _treePressed = false;
};

}  // namespace mimsy
