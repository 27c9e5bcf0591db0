/*
 * Turns touches on a card into calls on the ConnectionsLine found in OnStart: a press starts a
 * line and a lift ends it, each passing the touch id by which the line tells fingers apart. The
 * scale recorded in OnCreate is the base for both Pop and SnapPosition.
 */
#include "minigames/connections/ConnectionsItem.h"

#include "app/audio/AudioManager.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "minigames/connections/ConnectionsLine.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(ConnectionsItem);

namespace {
constexpr float kPopShrink = 0.8f;
constexpr float kPopSeconds = 0.5f;
}  // namespace

void ConnectionsItem::Describe(Schema<ConnectionsItem>& schema) {
    schema.Required("LineSnapPoint", &ConnectionsItem::_lineSnapPoint)
        .Field("_pressSound", &ConnectionsItem::_pressSound)
        .Shown("_id", &ConnectionsItem::_id)
        .Shown("Solved", &ConnectionsItem::Solved);
}

void ConnectionsItem::OnCreate() { _originalScale = Vec2(GetObject().LocalScale()); }

void ConnectionsItem::OnStart() { _connectionManager = Scenes::FindFirst<ConnectionsLine>(); }

Vec2 ConnectionsItem::SnapPosition() const {
    // Where the pin stands once the card has sprung back from a pop, so that a thread tied now stays on it.
    const Vec2 card(GetObject().Position());
    // Dividing by this undoes a pop: at 0.8 of the card's size, a pin 8 units from its centre is
    // placed 8 / 0.8 = 10 away. The x scale serves both axes because Pop scales them alike.
    const float shrink = GetObject().LocalScale().x / _originalScale.x;
    return card + (Vec2(_lineSnapPoint->Position()) - card) / shrink;
}

void ConnectionsItem::Pop() {
    Object& object = GetObject();
    // A pop may come while the last one is still springing back, so the old tween must not go on
    // writing the scale.
    tween::KillAll(object);
    object.SetLocalScale(_originalScale * kPopShrink);
    tween::Scale(*this, object, _originalScale, kPopSeconds).Ease(Ease::OutElastic);
}

void ConnectionsItem::OnPointerDown(const PointerEvent& event) {
    if (Solved || !_connectionManager) return;
    if (const Ref<AudioManager> audio = AudioManager::Get()) audio->PlaySound(_pressSound);
    _connectionManager->StartDragging(*this, event.touchId);
    Pop();
}

void ConnectionsItem::OnPointerUp(const PointerEvent& event) {
    if (Solved || !_connectionManager) return;
    _connectionManager->StopDragging(*this, event.touchId, event.position);
}

}  // namespace mimsy
