/*
 * Controls the coarseness of the picture through one float of the material, and its size through
 * an object's scale. SetSprite puts the float back to its starting value, and StartImproveQuality
 * runs a timer that lowers it to 0. There is one timer handle, so a new sharpening takes over from
 * the old one at the value it had reached; this is how a slow sharpening turns into a quick
 * reveal.
 */
#include "minigames/pixelated_images/PixelatedImagesMainImage.h"

#include "WickFramework/utilities/CoroutineUtils.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(PixelatedImagesMainImage);

void PixelatedImagesMainImage::Describe(Schema<PixelatedImagesMainImage>& schema) {
    schema.Extends<Component>()
        .Field("_pixelPropertyName", &PixelatedImagesMainImage::_pixelPropertyName)
        .Required("_spriteRenderer", &PixelatedImagesMainImage::_spriteRenderer, kOrOwn)
        .Required("scaleTransform", &PixelatedImagesMainImage::_scaleTransform, kOrOwn)
        .Field("_initialPixelation", &PixelatedImagesMainImage::_initialPixelation);
}

void PixelatedImagesMainImage::OnCreate() {
    // With no picture and a scale of 0, nothing shows until SetSprite and AnimationIn have both
    // run.
    _spriteRenderer->SetSprite({});
    // The renderer's material is shared with whatever else uses it: only a copy may be changed.
    _materialInstance = _spriteRenderer->SharedMaterial()->Copy(*this);
    _spriteRenderer->SetMaterial(_materialInstance);
    SetPixelation(InitialPixelation());
    _scaleTransform->SetLocalScale(0);
}

// A field set outside the range is brought into it: 1.5 counts as 1, and -0.2 as 0.
float PixelatedImagesMainImage::InitialPixelation() const { return Clamp01(_initialPixelation); }

void PixelatedImagesMainImage::SetPixelation(float value) {
    if (_materialInstance->HasProperty(_pixelPropertyName)) _materialInstance->SetFloat(_pixelPropertyName, value);
}

float PixelatedImagesMainImage::Pixelation() const { return _materialInstance->Float(_pixelPropertyName); }

Ref<Sprite> PixelatedImagesMainImage::Sprite() const { return _spriteRenderer->Sprite(); }

void PixelatedImagesMainImage::SetSprite(Ref<engine::Sprite> newSprite) {
    if (!newSprite) {
        Log::Warning("The big picture was given no picture, and keeps the one it has.");
        return;
    }
    _spriteRenderer->SetSprite(newSprite);
    // Without the stop, the old timer's next step would write over the value reset below.
    _pixelCoroutine.Stop();
    SetPixelation(InitialPixelation());
}

void PixelatedImagesMainImage::StartImproveQuality(float duration) {
    if (!_materialInstance->HasProperty(_pixelPropertyName)) return;
    _pixelCoroutine.Stop();
    if (duration <= 0) {
        SetPixelation(0);
        return;
    }
    // Taken once, before the timer: reading the current value at each step would compound the
    // fall. From 1, progress 0.5 gives 0.5; a reveal started there passes 0.25 at its own half.
    const float start = Pixelation();
    _pixelCoroutine = wick::CoroutineUtils::StartTimer(
        *this, duration, [this, start](float progress) { SetPixelation(start * (1 - Clamp01(progress))); });
}

Routine PixelatedImagesMainImage::AnimationIn(float animationTime) {
    tween::PopIn(*this, *_scaleTransform, 1, animationTime);
    // The tween is not awaited itself; the wait is as long, so the caller goes on when the picture
    // has popped in.
    co_await Seconds(animationTime);
}

Routine PixelatedImagesMainImage::AnimationOut(float animationTime) {
    tween::Scale(*this, *_scaleTransform, 0, animationTime).Ease(Ease::InBack);
    co_await Seconds(animationTime);
}

}  // namespace mimsy
