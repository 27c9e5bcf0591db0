#include "app/motion/SingleParallax.h"

#include "WickFramework/utilities/CoroutineUtils.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(SingleParallax);

void SingleParallax::Describe(Schema<SingleParallax>& schema) {
    schema.Extends<Parallax>()
        .Field("_singleSpeed", &SingleParallax::_singleSpeed)
        .Field("TimeRecoverParallax", &SingleParallax::TimeRecoverParallax);
    schema.Operation("Stop", &SingleParallax::Stop)
        .Operation(
            "ModifySpeed", +[](SingleParallax& strip, float speed) { strip.ModifySpeed(speed); })
        .Operation("ModifySpeed", +[](SingleParallax& strip) { strip.ModifySpeed(std::nullopt); });
}

void SingleParallax::OnStart() {
    _initSpeed = _singleSpeed;
    const Object& first = *Drifters().at(0);
    _distanceOffset = first.GetComponent<SpriteRenderer>()->Bounds().Width();
    Drifters().at(1)->SetPosition(first.Position() + Vec3(_distanceOffset, 0, 0));
}

void SingleParallax::OnUpdate() {
    for (const Ref<Object>& copy : Drifters()) {
        if (!copy) continue;
        const Vec3 at = copy->Position();
        if (DriftsLeft() && at.x <= -_distanceOffset) copy->SetPosition(Vec3(at.x + 2 * _distanceOffset, at.y, 0));
        Drift(*copy, _singleSpeed);
    }
}

void SingleParallax::Stop() {
    Log::Warning("Stop3");
    EaseSpeedTo(0, kStopSeconds);
}

void SingleParallax::ModifySpeed(std::optional<float> value) {
    EaseSpeedTo(value.value_or(_initSpeed.value_or(_singleSpeed)), TimeRecoverParallax);
}

void SingleParallax::EaseSpeedTo(float target, float seconds) {
    const auto ease = [this, from = _singleSpeed, target](float t) { _singleSpeed = Lerp(from, target, t); };
    _speedChange.Restart(*this, wick::CoroutineUtils::Timer(seconds, ease));
}

}  // namespace mimsy
