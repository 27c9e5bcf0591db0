/*
 * Swaps a can's picture between open and closed, with a small punch at each change, and destroys
 * the items thrown into it. A throw ends by closing the can.
 */
#include "houses/trash/Trash.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "houses/persistence/ItemRecords.h"
#include "houses/views/ItemView.h"

namespace mimsy {

using namespace engine;

namespace {

constexpr float kPunchScale = 0.9f;
constexpr float kPunchSeconds = 0.2f;

}  // namespace

ENGINE_REGISTER(Trash);

void Trash::Describe(Schema<Trash>& schema) {
    schema.Extends<Component>()
        .Required("openSprite", &Trash::_openSprite)
        .Operation("ThrowObject", &Trash::ThrowObject)
        .Operation("ChangeState", &Trash::ChangeState);
}

// The closed picture is whatever the renderer shows now, so this must run before the first
// ChangeState.
void Trash::OnCreate() {
    _spriteRenderer = GetComponent<SpriteRenderer>();
    _closeSprite = _spriteRenderer->Sprite();
}

void Trash::ThrowObject(Ref<Object> item) {
    RemoveWithContents(*item->GetComponent<ItemView>(), false);
    item->Destroy();
    ChangeState(false);
}

void Trash::ChangeState(bool open) {
    _spriteRenderer->SetSprite(open ? _openSprite : _closeSprite);
    // A punch that began from the middle of another would leave the can smaller for good.
    _punch.Complete();
    // From() makes it start at 0.9 and grow back to the scale the can has at this moment.
    _punch = tween::Scale(*this, GetObject(), kPunchScale, kPunchSeconds).From().Ease(Ease::OutBack);
}

}  // namespace mimsy
