#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextBlock.h"

namespace engine {

/// Text among the sprites, centred on its object. Its box and its font size count 100 to a world unit, as drawings do.
class WorldText final : public Renderer, public TextBlock {
public:
    static void Describe(Schema<WorldText>& schema);

    WorldText() { SetTint(kInk); }

    Rect Bounds() const override;
    void Draw(Painter& painter) override;

private:
    Rect Box() const { return Rect::FromCenter({0, 0}, _box); }
    Affine BoxToWorld() const;

    Vec2 _box{1000, 200};
};

}  // namespace engine
