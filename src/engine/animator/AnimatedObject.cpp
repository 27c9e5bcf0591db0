#include "engine/animator/AnimatedObject.h"

#include <utility>

#include "engine/render/SpriteRenderer.h"

namespace engine {

void AnimatedObject::Show(const KeyedObject& keyed) {
    if (!_object) return;
    const KeyedObject before = std::exchange(_shown, keyed);
    ShowPose(keyed.offsets, before.offsets);
    if (keyed.offsets.Tint() != before.offsets.Tint()) ShowTint(keyed.offsets.Tint());
    if (keyed.sprite != before.sprite) ShowSprite(keyed.sprite);
    if (keyed.active != before.active) {
        const auto fromRest = [&](bool rest) { return keyed.active.value_or(rest); };
        _object->SetActive(_active.Update(_object->IsActiveSelf(), fromRest));
    }
}

void AnimatedObject::TakeRestFrom(const AnimatedObject& original) {
    const Ref<Object> own = _object;
    *this = original;
    _object = own;
}

void AnimatedObject::ShowPose(const Offsets& now, const Offsets& before) {
    Object& object = *_object;
    if (now.Shift() != before.Shift()) {
        const auto fromRest = [&](Vec2 rest) { return rest + now.Shift(); };
        object.SetLocalPosition(_position.Update(Vec2(object.LocalPosition()), fromRest));
    }
    if (now.Turn() != before.Turn()) {
        const auto fromRest = [&](Quat rest) { return FromAngle(now.Turn()) * rest; };
        object.SetLocalRotation(_rotation.Update(object.LocalRotation(), fromRest));
        _rotation.written = object.LocalRotation();
    }
    if (now.Stretch() != before.Stretch()) {
        const auto fromRest = [&](Vec2 rest) { return rest * now.Stretch(); };
        object.SetLocalScale(_scale.Update(Vec2(object.LocalScale()), fromRest));
    }
}

void AnimatedObject::ShowTint(Color tint) {
    const auto fromRest = [&](Color rest) { return rest * tint; };
    if (const Ref<Renderer> renderer = _object->GetComponent<Renderer>()) {
        renderer->SetTint(_color.Update(renderer->Tint(), fromRest));
    }
}

void AnimatedObject::ShowSprite(Ref<Sprite> sprite) {
    const auto fromRest = [&](Ref<Sprite> rest) { return sprite ? sprite : rest; };
    if (const Ref<SpriteRenderer> renderer = _object->GetComponent<SpriteRenderer>()) {
        renderer->SetSprite(_sprite.Update(renderer->Sprite(), fromRest));
    }
}

}  // namespace engine
