#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace mimsy {

/// Gives a view some weight: it swells when it is lifted, leans as it is swung about, and squashes when it lands. Only
/// the picture moves, so colliders, contents and the saved pose are untouched.
class DragFeedback : public engine::Component {
public:
    static void Describe(engine::Schema<DragFeedback>& schema);

    /// For a view that takes to the air with no finger on it. Its next landing brings the shadow back.
    void ShowShadow(bool show);

protected:
    void OnCreate() override;

private:
    void Lift();
    void Lean();
    void LetGo();
    void Land();
    void Reshape(engine::Tween change);

    engine::Ref<engine::Object> _picture;
    /// Optional. It shows only while the view stands on something.
    engine::Ref<engine::SpriteRenderer> _shadow;
    /// Shares of its size.
    float _swell = 0.1f;
    float _squash = 0.18f;
    /// In degrees. Positive for something carried by its base, negative for something that hangs.
    float _maxLean = 14;

    engine::Vec2 _restScale{1, 1};
    float _restAngle = 0;
    float _lean = 0;
    float _leanVelocity = 0;
    float _lastX = 0;
    engine::Tween _reshaping;
    engine::Tween _righting;
};

}  // namespace mimsy
