#include "items/drinks/LiquidDropHandler.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "houses/house/BuildingControl.h"
#include "houses/views/ItemView.h"
#include "items/common/ItemParticlesHandler.h"

namespace mimsy {

using namespace engine;

namespace {

/// Long enough for the tweens of the same frame to have begun.
constexpr float kSettleTime = 0.01f;

}  // namespace

ENGINE_REGISTER(LiquidDropHandler);

void LiquidDropHandler::Describe(Schema<LiquidDropHandler>& schema) {
    schema.Extends<Component>()
        .Required("_particlesHandler", &LiquidDropHandler::_particlesHandler)
        .Field("_dropAngle", &LiquidDropHandler::_dropAngle)
        .Field("pourSound", &LiquidDropHandler::_pourSound)
        .Operation("DropLiquid", &LiquidDropHandler::DropLiquid)
        .Operation("StopDropLiquid", &LiquidDropHandler::StopDropLiquid);
}

void LiquidDropHandler::OnCreate() { _itemView = GetComponent<ItemView>(); }

void LiquidDropHandler::DropLiquid() {
    const auto house = _itemView ? _itemView->GetBuildingController() : nullptr;
    if (!house) return Log::Error("Building Controller is null");
    if (house->IsDesignMode() || _dropping) return;
    tween::KillAll(GetObject());
    _tween.Kill();
    ApplyInstantRotation(_dropAngle, true);
    _particlesHandler->EmitParticles();
    _pouring.Start(_pourSound);
    _dropping = true;
}

void LiquidDropHandler::StopDropLiquid() {
    _tween.Kill();
    ApplyInstantRotation(0, false);
    _particlesHandler->StopParticles();
    _pouring.Stop();
    _dropping = false;
}

void LiquidDropHandler::ApplyInstantRotation(float targetAngle, bool stopPrevAnimations) {
    if (stopPrevAnimations) tween::After(*this, kSettleTime, [this] { tween::KillAll(GetObject()); }).Unscaled();
    GetObject().SetAngle(targetAngle);
}

}  // namespace mimsy
