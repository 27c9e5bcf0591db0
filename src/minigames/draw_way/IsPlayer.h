#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace mimsy {

/// The marble is known by its tag, on the collider's object or on its body's.
inline bool IsPlayer(const engine::Collider& collider) {
    constexpr const char* kTag = "Player";
    if (collider.GetObject().Tag() == kTag) return true;
    const engine::Ref<engine::Body> body = collider.AttachedBody();
    return body && body->GetObject().Tag() == kTag;
}

}  // namespace mimsy
