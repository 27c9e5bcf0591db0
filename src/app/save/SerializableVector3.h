/*
 * Carries a vector between the engine's type and saved data, implicitly on the way in and through
 * ToVector3 on the way out.
 */
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace mimsy {

/// A vector in the save file or in an extension's JSON.
struct SerializableVector3 {
    static constexpr std::string_view kSavedName = "SerializableVector3";
    static constexpr bool kSavedInline = true;
    static void ListMembers(auto& member) {
        member("x", &SerializableVector3::x);
        member("y", &SerializableVector3::y);
        member("z", &SerializableVector3::z);
    }

    SerializableVector3() = default;
    SerializableVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    SerializableVector3(engine::Vec3 vector) : x(vector.x), y(vector.y), z(vector.z) {}

    engine::Vec3 ToVector3() const { return {x, y, z}; }

    // Zero suits a position but would flatten a scale, so PlacedItemData starts LocalScale at 1,
    // 1, 1.
    float x = 0, y = 0, z = 0;
};

}  // namespace mimsy
