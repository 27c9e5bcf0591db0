#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace mimsy {

/// Keeps its object at the top of the view, as that is while no panel has pushed the camera down. That is where ceiling
/// lamps hang, and it is higher on a taller screen.
class CeilingLine : public engine::Component {
private:
    void OnLateUpdate() override {
        const auto camera = engine::Camera::Main();
        if (camera) GetObject().SetPosition(engine::Vec2(GetObject().Position().x, camera->HalfHeight()));
    }
};

ENGINE_REGISTER(CeilingLine);

}  // namespace mimsy
