#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// An orthographic view of the world, centred on its object and filling the screen. It does not turn, and clips nothing
/// by depth. Screen points are pixels of a screen 1080 high, from the bottom left; viewport points run from 0 to 1.
class Camera : public Component {
public:
    static constexpr float kWideHalfHeight = 3.75f;
    static constexpr float kTallHalfHeight = 4.8f;

    static void Describe(Schema<Camera>& schema);

    /// The camera that draws: the enabled one that was enabled last. Empty when there is none.
    static Ref<Camera> Main();

    float HalfHeight() const;
    /// Ends any fitting to the screen.
    void SetHalfHeight(float halfHeight);
    /// From now on the half height follows the screen's shape.
    void FitToScreen() { _fit = true; }
    float HalfWidth() const { return HalfHeight() * Aspect(); }
    /// Width over height.
    float Aspect() const;
    /// The part of the world in view.
    Rect View() const;

    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ViewportToWorld(Vec2 point) const;
    Vec2 WorldToViewport(Vec2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _halfHeight = kWideHalfHeight;
    /// Follows the screen's shape: `kWideHalfHeight` at 16:9 and wider, rising to `kTallHalfHeight` at 4:3.
    bool _fit = false;
    Color _background{1.0f, 0.957f, 0.878f, 1.0f};
};

}  // namespace engine
