#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

/// Where a partly filled image begins. The round ones begin at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };
ENGINE_ENUM(FillFrom, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

/// A sprite over its element's box, sliced if the sprite has borders. Without a sprite it is a box of its colour.
class Image : public Graphic {
public:
    static void Describe(Schema<Image>& schema);

    Ref<Sprite> GetSprite() const { return _sprite; }
    /// The element keeps its size.
    void SetSprite(Ref<Sprite> sprite);
    void SetNativeSize();
    void SetKeepAspect(bool keep) { _keepAspect = keep; }
    /// How much of it shows, in 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    std::optional<Vec2> NativeSize() const override;
    void Draw(Painter& painter) override;

private:
    Rect PictureBox() const;
    void DrawWhole(Painter& painter, const Rect& box) const;

    Ref<Sprite> _sprite;
    bool _keepAspect = false;
    bool _tiled = false;
    float _borderScale = 1;
    FillFrom _fillFrom = FillFrom::Left;
    float _fillAmount = 1;
};

}  // namespace engine
