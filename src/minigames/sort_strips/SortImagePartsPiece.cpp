/*
 * Shows one slice of a picture through a mask and turns a sideways drag into a slot number. Init
 * must come first: moving, fading and dragging use the width, slice and cube height it stores. The
 * strip's local x is measured from its own right slot, so 0 is home for any slice, and
 * MoveToPosition and TargetSlot convert between slot and x in opposite directions. OnUpdate
 * follows the drag, and the control is told when it starts and ends.
 */
#include "minigames/sort_strips/SortImagePartsPiece.h"

#include <cmath>
#include <string>

#include "app/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tweens.h"
#include "minigames/sort_strips/SortImagePartsControl.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(SortImagePartsPiece);

namespace {
/// Where the cube waits, out of sight below the strip, before it rises.
constexpr float kCubeHiddenY = -10;
/// A carried strip, and its cube, sort over every strip at rest: ten strips take orders 0 to 19.
constexpr int kFrontPictureOrder = 20;
// Cubes at rest lie over even a carried picture, which takes orders 20 and 21, so no strip hides a
// number. The carried cube goes over the other cubes.
constexpr int kCubeOrder = 30;
constexpr int kFrontCubeOrder = 32;
}  // namespace

void SortImagePartsPiece::Describe(Schema<SortImagePartsPiece>& schema) {
    schema.Extends<Component>()
        .Required("_image", &SortImagePartsPiece::_image)
        .Required("_mask", &SortImagePartsPiece::_mask)
        .Required("_numberTransform", &SortImagePartsPiece::_numberTransform)
        .Required("_cubeImage", &SortImagePartsPiece::_cubeImage)
        .Required("_textNumber", &SortImagePartsPiece::_textNumber)
        .Field("_pickCard", &SortImagePartsPiece::_pickCard)
        .Field("_dropCard", &SortImagePartsPiece::_dropCard)
        .Required("_collider", &SortImagePartsPiece::_collider)
        .Shown("_isDragging", &SortImagePartsPiece::_isDragging)
        .Shown("_id", &SortImagePartsPiece::_id);
}

// At width 2, slice 3 let go at -3.1 has moved -1.55 widths, which rounds to -2 and gives slot 1.
// The result is not clamped, so it can lie off either end.
int SortImagePartsPiece::TargetSlot(float localX, float width, int slice) {
    // nearbyint rounds halves to the even neighbour.
    return slice + static_cast<int>(std::nearbyint(localX / width));
}

void SortImagePartsPiece::OnCreate() { _numberCubeInitialY = _numberTransform->GetObject().LocalPosition().y; }

void SortImagePartsPiece::Init(int id, Ref<Sprite> image, int sortingOrder, float width, int xOffset, int number,
                               Ref<Sprite> cubeImage, Ref<SortImagePartsControl> control) {
    _id = id;
    _sortingOrder = sortingOrder;
    _width = width;
    _xOffset = xOffset;
    _number = number;
    _control = control;
    // Read while the cube is at rest: AnimationIn drops it to kCubeHiddenY and needs this height
    // to bring it back.
    _numberCubeInitialY = _numberTransform->GetObject().LocalPosition().y;

    _image->SetSprite(image);
    _height = image ? image->Bounds().Size().y : 1;
    Object& mask = _mask->GetObject();
    mask.SetLocalScale(Vec3(_width, _height, 1));
    // The whole picture stays put and the mask moves along it. At width 2, slice 3 has its mask at
    // 6 and its cube at 7, the middle of the slice.
    mask.SetLocalPosition(Vec2(static_cast<float>(_xOffset) * _width, 0));
    GoBack();

    _cubeImage->SetSprite(cubeImage);
    _textNumber->SetText(std::to_string(number));
    Object& cube = _numberTransform->GetObject();
    cube.SetLocalPosition(Vec2(mask.LocalPosition().x + _width / 2, _numberCubeInitialY));
}

void SortImagePartsPiece::SetOrders(int picture, int cube) {
    // Each strip owns two orders, and its mask's range ends at its own picture. The strip with
    // order 6 draws its picture at 7, and the next one draws at 9, out of this mask's range.
    _image->SetOrder(picture + 1);
    _mask->SetRange({.layer = SortingLayer::Default, .order = picture},
                    {.layer = SortingLayer::Default, .order = picture + 1});
    _numberTransform->SetOrder(cube);
}

void SortImagePartsPiece::GoFront() { SetOrders(kFrontPictureOrder, kFrontCubeOrder); }

void SortImagePartsPiece::GoBack() { SetOrders(_sortingOrder, kCubeOrder); }

void SortImagePartsPiece::MoveToPosition(int index, float time) {
    // At width 2, slice 3 goes to slot 1 at x = -4, two widths left of home.
    const float x = _width * static_cast<float>(index - _xOffset);
    if (time <= 0) {
        GetObject().SetLocalPosition(Vec2(x, GetObject().LocalPosition().y));
        return;
    }
    // The strip keeps its front order while it glides, so one just let go passes over the others
    // and sinks back on arrival. An immediate move leaves the orders alone.
    tween::MoveLocalX(*this, GetObject(), x, time).Ease(Ease::InOutQuad).OnComplete([this] { GoBack(); });
}

Routine SortImagePartsPiece::AnimationIn(float animationTime) {
    _image->SetTint(Color::White().WithAlpha(0));
    tween::Fade(*this, *_image, 1, animationTime);
    Object& cube = _numberTransform->GetObject();
    cube.SetLocalPosition(Vec2(cube.LocalPosition().x, kCubeHiddenY));
    // The fade runs beside this for the same time, so waiting for the cube covers both.
    co_await tween::MoveLocalY(*this, cube, _numberCubeInitialY, animationTime).Ease(Ease::OutQuad);
}

Routine SortImagePartsPiece::AnimationOut(float animationTime) {
    tween::Fade(*this, *_image, 0, animationTime);
    co_await tween::MoveLocalY(*this, _numberTransform->GetObject(), kCubeHiddenY, animationTime).Ease(Ease::InQuad);
}

Vec2 SortImagePartsPiece::CubePosition() const { return Vec2(_numberTransform->GetObject().Position()); }

Vec2 SortImagePartsPiece::GrabPoint() const {
    const Object& mask = _mask->GetObject();
    return Vec2(mask.PointToWorld(Vec3(0.5f, 0, 0)));
}

void SortImagePartsPiece::OnUpdate() { HandleDrag(); }

void SortImagePartsPiece::HandleDrag() {
    if (!_control) return;
    const Vec2 pointer = Camera::Main()->ScreenToWorld(Input::PointerPosition());
    if (Input::PointerPressed() && !Input::IsOverUi()) {
        // A press anywhere answers with the pick, once however many strips hear it.
        if (_control->TakePressSound()) AudioManager::Get()->PlaySound(_pickCard);
        if (_control->TouchesEnabled() && _collider->Contains(pointer)) {
            // Keeps the strip from jumping to the finger: a strip at 4 pressed at 5 stores -1, and
            // with the pointer at 7 it stands at 6.
            _offset = Vec2(GetObject().Position()) - pointer;
            _isDragging = true;
            _control->StartDrag(*this);
            GoFront();
        }
    }
    // TouchesEnabled is asked only at the press, so a drag already begun runs on until release.
    if (!_isDragging) return;
    if (Input::PointerHeld()) {
        GetObject().SetPosition(Vec2(pointer.x + _offset.x, GetObject().Position().y));
        return;
    }
    // Released, or the pointer went away.
    _isDragging = false;
    AudioManager::Get()->PlaySound(_dropCard);
    _control->EndDrag(_id, TargetSlot(GetObject().LocalPosition().x, _width, _xOffset));
}

}  // namespace mimsy
