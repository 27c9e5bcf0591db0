/*
 * Copies the hanging sticker's pose onto the shadow every frame, a set distance lower, until LockY
 * freezes the height for the fall. UpdateValue hands over the next sticker and frees the height
 * again.
 */
#include "minigames/poster_maker/PosterMakerShadow.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PosterMakerShadow);

void PosterMakerShadow::Describe(Schema<PosterMakerShadow>& schema) {
    schema.Extends<Component>().Field("_distance", &PosterMakerShadow::_distance);
}

void PosterMakerShadow::UpdateValue(Ref<Object> sticker, Ref<Sprite> sprite) {
    _yIsLocked = false;
    _sticker = std::move(sticker);
    if (const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>()) renderer->SetSprite(sprite);
}

void PosterMakerShadow::LockY() {
    // The height from the last update is still the landing height, as the sticker has not begun to
    // fall.
    _lockedY = GetObject().Position().y;
    _yIsLocked = true;
}

void PosterMakerShadow::OnUpdate() {
    if (!_sticker) return;
    const Vec3 followed = _sticker->Position();
    GetObject().SetPosition(Vec3(followed.x, _yIsLocked ? _lockedY : followed.y - _distance, 0));
    GetObject().SetLocalScale(_sticker->LocalScale());
    GetObject().SetRotation(_sticker->Rotation());
}

}  // namespace mimsy
