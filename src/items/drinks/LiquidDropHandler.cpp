/*
 * Tips a prop to an angle and keeps its particles and looping sound running until it is stood up
 * again. DropLiquid and StopDropLiquid share `_dropping`, which turns a repeated start into
 * nothing. The angle is set at once and again two frames later by HoldAngle, which sits in
 * `_holding` so that a stop can end it early.
 */
#include "items/drinks/LiquidDropHandler.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "houses/house/BuildingControl.h"
#include "houses/views/ItemView.h"
#include "items/common/ItemParticlesHandler.h"

namespace mimsy {

using namespace engine;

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
    // Design mode blocks only the start: StopDropLiquid has no such check, so a pour already
    // running can still be ended.
    if (house->IsDesignMode() || _dropping) return;
    tween::KillAll(GetObject());
    _tween.Kill();
    ApplyInstantRotation(_dropAngle, true);
    _particlesHandler->EmitParticles();
    _pouring.Start(_pourSound);
    _dropping = true;
}

void LiquidDropHandler::StopDropLiquid() {
    // A hold left pending would still reach its KillAll and cut tweens begun on the object
    // meanwhile, though a cleared `_dropping` would keep it from turning the prop.
    _holding.Stop();
    _tween.Kill();
    ApplyInstantRotation(0, false);
    _particlesHandler->StopParticles();
    _pouring.Stop();
    _dropping = false;
}

void LiquidDropHandler::ApplyInstantRotation(float targetAngle, bool stopPrevAnimations) {
    if (stopPrevAnimations) _holding.Restart(*this, HoldAngle(targetAngle));
    GetObject().SetAngle(targetAngle);
}

Routine LiquidDropHandler::HoldAngle(float targetAngle) {
    // A drag stands its item upright with a tween that it starts a frame after it began; this undoes whatever moved
    // the prop meanwhile.
    co_await NextFrame();
    co_await NextFrame();
    tween::KillAll(GetObject());
    if (_dropping) GetObject().SetAngle(targetAngle);
}

}  // namespace mimsy
