/*
 * Carries a rotation between the engine's type and the save, converting implicitly on the way in
 * and through ToQuaternion on the way out.
 */
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace mimsy {

/// A rotation in the save file.
struct SerializableQuaternion {
    static constexpr std::string_view kSavedName = "SerializableQuaternion";
    static constexpr bool kSavedInline = true;
    static void ListMembers(auto& member) {
        member("x", &SerializableQuaternion::x);
        member("y", &SerializableQuaternion::y);
        member("z", &SerializableQuaternion::z);
        member("w", &SerializableQuaternion::w);
    }

    SerializableQuaternion() = default;
    SerializableQuaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    SerializableQuaternion(engine::Quat rotation) : x(rotation.x), y(rotation.y), z(rotation.z), w(rotation.w) {}

    // The engine's type takes w first, while the members and the saved order here put it last.
    engine::Quat ToQuaternion() const { return {w, x, y, z}; }

    // The default is the identity, which turns nothing; with w at 0 it would not be a rotation.
    float x = 0, y = 0, z = 0, w = 1;
};

}  // namespace mimsy
