#pragma once

#include <optional>

#include "engine/animator/AnimatorStates.h"
#include "engine/scene/Object.h"

namespace engine {

/// One object that an animator moves. It writes a property only when the keys change it, and takes whatever somebody
/// else has written in between as the new rest, so that layout, tweens and code can work on the same object.
class AnimatedObject {
public:
    /// The object may be empty.
    explicit AnimatedObject(Ref<Object> object) : _object(object) {}

    void Show(const KeyedObject& keyed);
    /// For a clone of an object that was in motion.
    void TakeRestFrom(const AnimatedObject& original);

private:
    template <class Value>
    struct Property {
        /// Gives the value to write: `fromRest` applied to the rest.
        template <class FromRest>
        Value Update(const Value& current, FromRest fromRest) {
            if (written != current) rest = current;
            return *(written = fromRest(rest));
        }

        Value rest{};
        std::optional<Value> written;
    };

    void ShowPose(const Offsets& now, const Offsets& before);
    void ShowShift(Vec2 shift);
    void ShowTint(Color tint);
    void ShowSprite(Ref<Sprite> sprite);

    Ref<Object> _object;
    KeyedObject _shown;
    Property<Vec2> _position;
    Property<Quat> _rotation;
    Property<Vec2> _scale;
    Property<Color> _color;
    Property<float> _groupAlpha;
    Property<bool> _active;
    Property<Ref<Sprite>> _sprite;
};

}  // namespace engine
