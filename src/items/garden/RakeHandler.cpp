/*
 * Fades a pile of leaves while it is raked and removes it when the fade completes. EmitParticles
 * starts the leaves, the sound and the RemoveLeafs routine, whose handle in _fade lets
 * StopParticles cancel it and restore full opacity. If the routine reaches its end, it stops the
 * effects itself and SweepAway takes the pile out.
 */
#include "items/garden/RakeHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/effects/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "houses/behaviours/ItemBehaviour.h"
#include "houses/dropping/ViewDropHandler.h"
#include "houses/views/ItemView.h"

namespace mimsy {

using namespace engine;

namespace {

/// What is left of the pile just before it goes.
constexpr float kFadedAlpha = 0.3f;

}  // namespace

ENGINE_REGISTER(RakeHandler);

void RakeHandler::Describe(Schema<RakeHandler>& schema) {
    schema.Extends<Component>()
        .Field("_particles", &RakeHandler::_particles)
        .Field("_itemView", &RakeHandler::_itemView)
        .Field("_spriteRenderer", &RakeHandler::_spriteRenderer)
        .Field("fadeDuration", &RakeHandler::_fadeDuration)
        .Field("scratch", &RakeHandler::_scratch)
        .Field("swept", &RakeHandler::_swept)
        .Field("sweptEffect", &RakeHandler::_sweptEffect)
        .Operation("EmitParticles", &RakeHandler::EmitParticles)
        .Operation("StopParticles", &RakeHandler::StopParticles);
}

void RakeHandler::EmitParticles() {
    if (_particles) _particles->Play();
    _sound.Start(_scratch);
    // A fade still running is stopped first; otherwise two routines would write the same alpha,
    // and the older one would sweep the pile early.
    _fade.Stop();
    _fade = StartRoutine(RemoveLeafs());
}

void RakeHandler::StopParticles() {
    if (_particles) _particles->Stop();
    _sound.Stop();
    _fade.Stop();
    _fade = {};
    if (_spriteRenderer) _spriteRenderer->SetAlpha(1);
}

Routine RakeHandler::RemoveLeafs() {
    if (!_spriteRenderer) {
        Log::Warning("No SpriteRenderer assigned.");
        co_return;
    }
    for (float elapsed = 0; elapsed < _fadeDuration; elapsed += Time::Delta()) {
        // Runs from 1 down towards kFadedAlpha: 2.5 seconds into a 5 second fade, the alpha is 1 -
        // 0.7 * 0.5 = 0.65.
        _spriteRenderer->SetAlpha(1 - (1 - kFadedAlpha) * std::clamp(elapsed / _fadeDuration, 0.0f, 1.0f));
        co_await NextFrame();
    }
    _sound.Stop();
    if (_particles) _particles->Stop();
    _fade = {};
    // The routine belongs to this object, which is destroyed at the end of the frame: nothing follows.
    if (_itemView) SweepAway(*_itemView);
}

void RakeHandler::SweepAway(ItemView& pile) const {
    // The centre of the bounds is flat, so the depth comes from the pile. It is worked out before
    // TakeAway, while the pile is still in place.
    const Vec3 middle(pile.DropHandler()->ItemBounds().Center(), pile.GetObject().Position().z);
    if (_sweptEffect) Instantiate(_sweptEffect, {.position = middle});
    _swept.Play();
    ItemBehaviour::TakeAway(pile);
}

}  // namespace mimsy
