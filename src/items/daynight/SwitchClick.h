#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
}

namespace mimsy {

/// A switch's click from where it stands, a little higher going on than going off, so that a child hears which way it
/// went. Silent while effects are muted, and for a missing clip.
void PlaySwitchClick(const engine::Ref<engine::AudioClip>& clip, engine::Vec2 position, bool on);

}  // namespace mimsy
