/*
 * Turns keyed poses into writes to one scene object, touching only the properties whose keys
 * differ from the pose shown before. Each write goes through a Property, which compares the
 * object's present value with the one it wrote last; if they differ, the present value becomes the
 * new rest. Keys are then applied to that rest and not to the present value, so offsets do not
 * pile up from frame to frame.
 */
#include "engine/animator/AnimatedObject.h"

#include <utility>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

void AnimatedObject::Show(const KeyedObject& keyed) {
    if (!_object) return;
    const KeyedObject before = std::exchange(_shown, keyed);
    ShowPose(keyed.offsets, before.offsets);
    if (keyed.offsets.Tint() != before.offsets.Tint()) ShowTint(keyed.offsets.Tint());
    if (keyed.sprite != before.sprite) ShowSprite(keyed.sprite);
    if (keyed.active != before.active) {
        // Without a key, the object goes back to the active flag it had at rest.
        const auto fromRest = [&](bool rest) { return keyed.active.value_or(rest); };
        _object->SetActive(_active.Update(_object->IsActiveSelf(), fromRest));
    }
}

void AnimatedObject::TakeRestFrom(const AnimatedObject& original) {
    // Everything is copied except the object itself. Without the copied rests and written values,
    // the clone's first Update would take its half-moved pose for the rest.
    const Ref<Object> own = _object;
    *this = original;
    _object = own;
}

void AnimatedObject::ShowPose(const Offsets& now, const Offsets& before) {
    Object& object = *_object;
    if (now.Shift() != before.Shift()) ShowShift(now.Shift());
    if (now.Turn() != before.Turn()) {
        const auto fromRest = [&](Quat rest) { return FromAngle(now.Turn()) * rest; };
        object.SetLocalRotation(_rotation.Update(object.LocalRotation(), fromRest));
        // Keeps the rotation as the object gives it back, because any difference from the value
        // passed in would count as somebody else's move at the next Update.
        _rotation.written = object.LocalRotation();
    }
    if (now.Stretch() != before.Stretch()) {
        const auto fromRest = [&](Vec2 rest) { return rest * now.Stretch(); };
        object.SetLocalScale(_scale.Update(Vec2(object.LocalScale()), fromRest));
    }
}

// An element rests relative to its anchor, which moves when the screen changes shape.
void AnimatedObject::ShowShift(Vec2 shift) {
    const auto fromRest = [&](Vec2 rest) { return rest + shift; };
    if (const Ref<Element> element = _object->GetComponent<Element>()) {
        // Reading it back is not exact, and rounding must not pass for somebody else's move.
        constexpr float kRounding = 0.01f;
        Vec2 current = element->AnchoredPosition();
        if (_position.written && Distance(current, *_position.written) < kRounding) current = *_position.written;
        element->SetAnchoredPosition(_position.Update(current, fromRest));
    } else {
        // With a rest of 10, a shift of 2 writes 12. If a tween then moves the object to 20, a
        // shift of 3 finds 20 instead of 12, takes 20 as the rest and writes 23.
        _object->SetLocalPosition(_position.Update(Vec2(_object->LocalPosition()), fromRest));
    }
}

void AnimatedObject::ShowTint(Color tint) {
    if (const Ref<CanvasGroup> group = _object->GetComponent<CanvasGroup>()) {
        // The group takes over the alpha, and the tint goes on with an alpha of 1, so that a
        // renderer or graphic on the same object is not faded a second time.
        const float alpha = std::exchange(tint.a, 1.0f);
        group->SetAlpha(_groupAlpha.Update(group->Alpha(), [&](float rest) { return rest * alpha; }));
    }
    const auto fromRest = [&](Color rest) { return rest * tint; };
    if (const Ref<Renderer> renderer = _object->GetComponent<Renderer>()) {
        renderer->SetTint(_color.Update(renderer->Tint(), fromRest));
    } else if (const Ref<Graphic> graphic = _object->GetComponent<Graphic>()) {
        graphic->SetTint(_color.Update(graphic->Tint(), fromRest));
    }
}

void AnimatedObject::ShowSprite(Ref<Sprite> sprite) {
    const auto fromRest = [&](Ref<Sprite> rest) { return sprite ? sprite : rest; };
    if (const Ref<SpriteRenderer> renderer = _object->GetComponent<SpriteRenderer>()) {
        renderer->SetSprite(_sprite.Update(renderer->Sprite(), fromRest));
    } else if (const Ref<Image> image = _object->GetComponent<Image>()) {
        image->SetSprite(_sprite.Update(image->GetSprite(), fromRest));
    }
}

}  // namespace engine
