#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite;

/// The widths of the edges of a picture that keep their size when it is sliced, in world units.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// A named group cut out of a drawing.
struct SpritePart {
    static void Describe(Schema<SpritePart>& schema);

    /// From the part's own space to that of the whole drawing.
    Affine Placement() const;

    std::string name;
    std::string parent;  ///< Empty for a part that lies in no other.
    Ref<Sprite> sprite;  ///< Empty for a group with nothing in it.
    Vec2 position{0, 0};
    float angle = 0;  ///< Degrees, anticlockwise.
    Vec2 scale{1, 1};
    bool hidden = false;  ///< An alternative that the whole picture leaves out.
};

/// A picture with a size and a pivot. All its measures are world units from the pivot, y up.
class Sprite : public Asset {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    static void Describe(Schema<Sprite>& schema);

    /// A sprite that lives as long as `owner`. `pivot` is in fractions of the picture from its bottom left corner.
    static Ref<Sprite> FromPixels(Entity& owner, Bitmap pixels, Vec2 pivot = {0.5f, 0.5f},
                                  float pixelsPerUnit = kDefaultPixelsPerUnit);
    /// From the bytes of a PNG or JPEG. Empty when they are damaged or the picture is too large.
    static Ref<Sprite> Decode(Entity& owner, std::string_view bytes);

    const Texture& Picture() const;
    /// A copy of the pixels, to be changed and made into a new sprite.
    Bitmap CopyPixels() const { return Picture().ReadPixels(); }

    /// The area that the picture covers.
    const Rect& Bounds() const { return _rect; }
    Vec2 Size() const;
    float PixelsPerUnit() const;
    SpriteBorder Border() const;
    /// The polygons in which a touch counts.
    const std::vector<std::vector<Vec2>>& Outline() const { return _outline; }
    /// The patch of floor on which it stands.
    const Rect& Footprint() const { return _footprint; }
    /// The parts cut out of this drawing, in draw order.
    const std::vector<SpritePart>& Parts() const { return _parts; }
    /// For a cut-out part, from its own space to that of its whole drawing.
    Affine Placement() const;

private:
    std::string _file;
    int _width = 0;
    int _height = 0;
    Rect _rect;
    Vec4 _border;
    std::vector<std::vector<Vec2>> _outline;
    Rect _footprint;
    Vec2 _position{0, 0};
    float _angle = 0;
    Vec2 _scale{1, 1};
    bool _hidden = false;
    std::vector<SpritePart> _parts;
    mutable std::shared_ptr<Texture> _texture;
};

}  // namespace engine
