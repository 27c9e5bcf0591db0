#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Camera;

enum class CanvasMode {
    Screen,  ///< Over the whole world. The world positions of its elements are screen points.
    Camera,  ///< Fills the camera's view, and sorts with the world's renderers.
    World,   ///< Stays where it is put, at the size of its element.
};
ENGINE_ENUM(CanvasMode, Screen, Camera, World);

/// Draws the graphics below it, parents first and then children in order. One that fills the screen is at least
/// `kReferenceSize`, and wider or taller as the screen's shape asks. A canvas inside another takes that one's mode and
/// only sorts by itself.
class Canvas final : public Renderer {
public:
    static constexpr Vec2 kReferenceSize{1920, 1080};

    static void Describe(Schema<Canvas>& schema);

    /// The nearest at or above the object; null for none.
    static Canvas* Around(const Object& object);

    CanvasMode Mode() const { return Outermost()._mode; }
    void SetMode(CanvasMode mode);
    /// The main camera, unless another was given and still exists.
    Ref<Camera> GetCamera() const;
    void SetCamera(Ref<Camera> camera);
    /// Screen points to one of its units.
    float ScaleFactor() const;
    /// From the world positions of its elements to screen points.
    Affine WorldToScreen() const;
    bool TakesTouches() const { return _takesTouches; }
    void SetTakesTouches(bool takes) { _takesTouches = takes; }

    /// Catches up with the screen and the camera. The engine does so before touches and before drawing.
    void Fit();

    Rect Bounds() const override;
    void Draw(Painter& painter) override;
    bool IsOverlay() const override { return Mode() == CanvasMode::Screen; }

protected:
    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const Canvas& Outermost() const;
    Rect View() const;

    CanvasMode _mode = CanvasMode::Screen;
    Ref<Camera> _camera;
    bool _takesTouches = true;
};

}  // namespace engine
