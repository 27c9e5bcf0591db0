#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/render/Shading.h"
#include "engine/render/Sprite.h"

namespace engine {

/// How something is shaded: a tint, an optional picture for meshes and lines, and effects driven by name.
///
/// - Outline: on with "_EnableOuterOutline" 1 or the keyword "_ENABLEOUTEROUTLINE_ON"; shaped by "_OuterOutlineWidth"
///   (world units), "_OuterOutlineFade" and the colour "_OuterOutlineColor".
/// - Brightness: on with "_EnableBrightness" 1 or "_ENABLEBRIGHTNESS_ON"; multiplies by "_Brightness".
/// - Shine: on with "_EnableShine" 1 or "_ENABLESHINE_ON"; as strong as "_ShineFade".
/// - "_PixelateFade" and "_Silhouette" run from 0 (off) to 1.
///
/// Every material has all of these. Materials are shared: `Copy` one before changing it for a single renderer.
class Material : public Asset {
public:
    static void Describe(Schema<Material>& schema);

    /// What a renderer uses when it names none: lit, with no effect.
    static Ref<Material> Default();
    /// A new material with the same settings, named as this one with " (Instance)" added. It lives as long as `owner`.
    Ref<Material> Copy(Entity& owner) const;

    bool HasProperty(const std::string& name) const;
    float Float(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    Color NamedColor(const std::string& name) const;
    void SetNamedColor(const std::string& name, Color value);
    bool HasKeyword(const std::string& keyword) const;
    void SetKeyword(const std::string& keyword, bool on);

    Color Tint() const { return _color; }
    void SetTint(Color color);
    void SetLit(bool lit);

    /// The picture that meshes and lines show, and the part of it: a mesh's coordinate becomes `uv * scale + offset`.
    Ref<Sprite> Picture() const { return _sprite; }
    void SetPicture(Ref<Sprite> sprite) { _sprite = sprite; }
    Vec2 PictureScale() const { return _scale; }
    void SetPictureScale(Vec2 scale) { _scale = scale; }
    Vec2 PictureOffset() const { return _offset; }
    void SetPictureOffset(Vec2 offset) { _offset = offset; }

    const Shading& Resolved() const;

private:
    bool IsOn(const std::string& property, const std::string& keyword) const;
    Shading Resolve() const;

    Ref<Sprite> _sprite;
    Vec2 _scale{1, 1};
    Vec2 _offset{0, 0};
    Color _color{1, 1, 1, 1};
    bool _lit = true;
    bool _additive = false;
    std::map<std::string, float> _floats;
    std::map<std::string, Color> _colors;
    std::vector<std::string> _keywords;
    mutable std::optional<Shading> _resolved;
};

}  // namespace engine
