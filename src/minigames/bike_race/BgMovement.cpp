/*
 * Keeps two backgrounds scrolling by sending each down with a tween whose end puts it back at the
 * top and sends it down again.
 */
#include "minigames/bike_race/BgMovement.h"

#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(BgMovement);

void BgMovement::Describe(Schema<BgMovement>& schema) {
    schema.Required("Background_1", &BgMovement::Background_1)
        .Required("Background_2", &BgMovement::Background_2)
        .Field("time", &BgMovement::time);
}

void BgMovement::OnStart() {
    Bg1_startPos = Vec2(Background_1->Position());
    Bg2_startPos = Vec2(Background_2->Position());
    // Both go at one speed, so no gap opens: with a time of 10, the first covers 9 units in 10
    // seconds and the second, placed 9 higher, 18 in 20.
    SendDown(*Background_1, time);
    SendDown(*Background_2, 2 * time);
}

void BgMovement::RestartMovement(Ref<Object> background) {
    background->SetPosition(Vec3(Bg2_startPos, 0));
    SendDown(*background, 2 * time);
}

void BgMovement::SendDown(Object& background, float seconds) {
    tween::MoveY(*this, background, Bg1_startPos.y - kDrop, seconds)
        .Ease(Ease::Linear)
        .OnComplete([this, background = Ref<Object>(&background)] { RestartMovement(background); });
}

}  // namespace mimsy
