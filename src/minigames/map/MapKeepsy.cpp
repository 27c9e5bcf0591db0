/*
 * Puts the given doll and box-front sprites on their two renderers and moves only the doll, in
 * local space; the box front stays where it was laid out.
 */
#include "minigames/map/MapKeepsy.h"

#include "engine/render/SpriteRenderer.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(MapKeepsy);

void MapKeepsy::Describe(Schema<MapKeepsy>& schema) {
    schema.Extends<Component>().Required("_doll", &MapKeepsy::_doll).Required("_frontBox", &MapKeepsy::_frontBox);
}

void MapKeepsy::Initialize(Ref<Sprite> doll, Ref<Sprite> frontBox, Vec2 dollPosition) {
    _doll->SetSprite(doll);
    _doll->GetObject().SetLocalPosition(Vec3(dollPosition, 0));
    _frontBox->SetSprite(frontBox);
}

}  // namespace mimsy
