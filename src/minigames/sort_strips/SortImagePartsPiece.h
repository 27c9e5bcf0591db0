#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class BoxCollider;
class Sprite;
class SortingGroup;
class SpriteMask;
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace mimsy {

class SortImagePartsControl;

/// One strip of the picture: the whole picture behind a mask that shows only its own slice, with its number on a cube
/// beneath. The child drags it sideways, and it tells the game which slot it was let go over.
class SortImagePartsPiece : public engine::Component {
public:
    static void Describe(engine::Schema<SortImagePartsPiece>& schema);

    /// Shows slice `xOffset`, `width` wide, of `image`, whose pivot is on its left edge, halfway up. Its pictures sort
    /// from `sortingOrder` up, one above the strip before it.
    void Init(int id, engine::Ref<engine::Sprite> image, int sortingOrder, float width, int xOffset, int number,
              engine::Ref<engine::Sprite> cubeImage, engine::Ref<SortImagePartsControl> control);
    /// Puts the strip in a slot, at once or over `time` seconds.
    void MoveToPosition(int index, float time);
    /// Over the other strips, while it is carried.
    void GoFront();
    void GoBack();
    /// The picture fades in while the cube rises into place.
    engine::Routine AnimationIn(float animationTime);
    /// The picture fades out while the cube drops away.
    engine::Routine AnimationOut(float animationTime);

    /// The slot that a strip of slice `slice` lands in when let go at `localX` from its own place: the nearest, and
    /// between two the even one.
    static int TargetSlot(float localX, float width, int slice);

    int Id() const { return _id; }
    bool IsDragging() const { return _isDragging; }
    /// The middle of the picture's slice and of its cube, in the world: where a finger takes it.
    engine::Vec2 GrabPoint() const;
    engine::Vec2 CubePosition() const;
    float Width() const { return _width; }
    int Number() const { return _number; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void HandleDrag();
    void SetOrders(int picture, int cube);

    engine::Ref<engine::SpriteRenderer> _image;
    engine::Ref<engine::SpriteMask> _mask;
    engine::Ref<engine::SortingGroup> _numberTransform;
    engine::Ref<engine::SpriteRenderer> _cubeImage;
    engine::Ref<engine::WorldText> _textNumber;
    engine::Ref<engine::AudioClip> _pickCard;
    engine::Ref<engine::AudioClip> _dropCard;
    engine::Ref<engine::BoxCollider> _collider;

    bool _isDragging = false;
    engine::Vec2 _offset{};
    int _sortingOrder = 0;
    float _width = 1;
    float _height = 1;
    int _xOffset = 0;
    int _id = 0;
    int _number = 0;
    engine::Ref<SortImagePartsControl> _control;
    float _numberCubeInitialY = 0;
};

}  // namespace mimsy
