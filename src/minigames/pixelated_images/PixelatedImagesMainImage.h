#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace mimsy {

/// The big picture of the guessing game. It starts coarse, in a few big blocks, and sharpens as a float of its own
/// copy of the renderer's material falls from 1 to 0; it pops in and out by its scale.
class PixelatedImagesMainImage : public engine::Component {
public:
    static void Describe(engine::Schema<PixelatedImagesMainImage>& schema);

    /// Shows the picture as coarse as it starts. An empty one is refused with a warning.
    void SetSprite(engine::Ref<engine::Sprite> newSprite);
    /// Sharpens linearly from where it is now to sharp over `duration`; at once for none.
    void StartImproveQuality(float duration);
    engine::Routine AnimationIn(float animationTime);
    engine::Routine AnimationOut(float animationTime);

    engine::Ref<engine::Sprite> Sprite() const;
    /// 1 is a few big blocks, 0 the picture as it is.
    float Pixelation() const;
    engine::Object& ScaleTarget() const { return *_scaleTransform; }

protected:
    void OnCreate() override;

private:
    void SetPixelation(float value);
    float InitialPixelation() const;

    std::string _pixelPropertyName = "_PixelateFade";
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::Object> _scaleTransform;
    float _initialPixelation = 1;
    engine::Ref<engine::Material> _materialInstance;
    engine::RoutineHandle _pixelCoroutine;
};

}  // namespace mimsy
