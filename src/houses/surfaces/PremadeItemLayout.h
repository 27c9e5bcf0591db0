#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

class RoomSurfaceModelData;

/// On the root of a layout's template: what the layout puts into a room. Any of the three may be empty.
class PremadeItemLayout : public engine::Component {
public:
    static void Describe(engine::Schema<PremadeItemLayout>& schema);

    engine::Ref<engine::Object> ItemsTransorm() const { return _itemsTransorm; }
    engine::Ref<RoomSurfaceModelData> WallSurfaceModelData() const { return _wallSurfaceModelData; }
    engine::Ref<RoomSurfaceModelData> FloorSurfaceModelData() const { return _floorSurfaceModelData; }

private:
    engine::Ref<engine::Object> _itemsTransorm;
    engine::Ref<RoomSurfaceModelData> _wallSurfaceModelData;
    engine::Ref<RoomSurfaceModelData> _floorSurfaceModelData;
};

}  // namespace mimsy
