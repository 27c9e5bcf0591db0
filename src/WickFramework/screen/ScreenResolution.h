#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace wick {

/// Fits a camera to the screen's shape, and the main camera after it when that one is gone. A scene that keeps its one
/// camera can say `Camera: {fit: true}` instead.
class ScreenResolution : public engine::Component {
public:
    static void Describe(engine::Schema<ScreenResolution>& schema);

    void Resize();

    /// Raised only with the editor flag.
    inline static engine::Event<> OnResizeCamera;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    engine::Ref<engine::Camera> _currentCamera;
    float _oldAspectRatio = 0;
};

}  // namespace wick
