#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class PolygonCollider;
}

namespace mimsy {

/// A bath with a shower curtain and a tap. Content binds OnPress to the whole tub and OnPressSpecificZone to the tap.
class BathAnimations : public engine::Component {
public:
    static void Describe(engine::Schema<BathAnimations>& schema);

    /// Draws the curtain or puts it away, unless the same touch switches the water.
    void OnPress();
    /// Switches the water, unless the curtain is in the way.
    void OnPressSpecificZone();

protected:
    void OnValidate() override;
    void OnCreate() override;

private:
    void ToggleCurtain();
    void ChooseCollider() const;

    std::string _waterOnAnimation;
    std::string _waterOffAnimation;
    int _waterTrack = 0;
    std::string _curtainOnAnimation;
    std::string _curtainOffAnimation;
    int _curtainTrack = 0;
    engine::Ref<engine::PolygonCollider> _curtainOnCollider;
    engine::Ref<engine::PolygonCollider> _curtainOffCollider;
    /// Closed means put away.
    bool _isCurtainClosed = true;

    bool _waterOn = false;
    bool _specificZoneInput = false;
};

}  // namespace mimsy
