/*
 * Remembers whether the last press came down on the collider and checks the place again at the
 * release.
 */
#include "minigames/map/ColliderTap.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace mimsy {

using namespace engine;

bool ColliderTap::Tapped(const Ref<Collider>& collider) {
    const auto isOver = [&] {
        return collider && collider->IsEnabled() &&
               collider->Contains(Camera::Main()->ScreenToWorld(Input::PointerPosition()));
    };
    if (Input::PointerPressed()) _pressedOn = isOver();
    if (!Input::PointerReleased()) return false;
    // The exchange comes first, so every release forgets the press, even one let go elsewhere.
    return std::exchange(_pressedOn, false) && isOver();
}

}  // namespace mimsy
