#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Canvas;
}

namespace mimsy {

/// Flies round the title for ever: across in front of it, growing, and back behind it, mirrored and shrinking.
class FluffinAnimationTitle : public engine::Component {
public:
    static void Describe(engine::Schema<FluffinAnimationTitle>& schema);

protected:
    void OnValidate() override;
    void OnStart() override;

private:
    void BuildLoop();
    /// `facing` is 1, or -1 for mirrored.
    void AddCrossing(const engine::Sequence& loop, engine::Vec3 to, int order, float facing, float midwayScale);

    engine::Ref<engine::Object> _pointA;
    engine::Ref<engine::Object> _pointB;
    /// Of one crossing.
    float _duration = 1.2f;
    float _maxScale = 1.4f;
    float _minScale = 0.7f;
    engine::Ref<engine::Canvas> _targetCanvas;
    int _frontOrder = 10;
    int _backOrder = 0;

    float _originalUniformScale = 1;
    engine::Tween _loopSeq;
};

}  // namespace mimsy
