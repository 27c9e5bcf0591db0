/*
 * Holds a material's named floats, colours and keywords and works them out into the Shading that a
 * painter copies. Lookups fall back to a table of standard values, so a property can be read
 * without having been set. Resolved works the shading out on first need and keeps it. A setter for
 * anything that Resolve reads must therefore drop the kept result, while picture, scale and offset
 * play no part in it.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <array>

#include "engine/core/Facility.h"

namespace engine {
namespace {

struct StandardFloat {
    std::string_view name;
    float initial;
};

// What Float returns until a value is set. The array's size must match its rows, since a spare
// element would have an empty name.
constexpr std::array<StandardFloat, 9> kStandardFloats{{{"_EnableOuterOutline", 0},
                                                        {"_OuterOutlineFade", 1},
                                                        {"_OuterOutlineWidth", 0.03f},
                                                        {"_EnableBrightness", 0},
                                                        {"_Brightness", 1},
                                                        {"_EnableShine", 0},
                                                        {"_ShineFade", 1},
                                                        {"_PixelateFade", 0},
                                                        {"_Silhouette", 0}}};
constexpr const char* kOutlineColor = "_OuterOutlineColor";

const StandardFloat* FindStandard(std::string_view name) {
    const auto found = std::ranges::find(kStandardFloats, name, &StandardFloat::name);
    return found != kStandardFloats.end() ? &*found : nullptr;
}

struct DefaultMaterial : Facility {
    Material material;
};

}  // namespace

ENGINE_REGISTER(Material);

void Material::Describe(Schema<Material>& schema) {
    schema.Field("sprite", &Material::_sprite)
        .Field("scale", &Material::_scale)
        .Field("offset", &Material::_offset)
        .Field("color", &Material::_color)
        .Field("lit", &Material::_lit)
        .Field("additive", &Material::_additive)
        .Field("floats", &Material::_floats)
        .Field("colors", &Material::_colors)
        .Field("keywords", &Material::_keywords);
}

Ref<Material> Material::Default() { return &Use<DefaultMaterial>().material; }

Ref<Material> Material::Copy(Entity& owner) const {
    // Fields are copied one by one, so a new setting needs a line here too. The kept shading is
    // not copied; the new material works out its own.
    Material& copy = owner.Make<Material>();
    copy.SetName(Name() + " (Instance)");
    copy._sprite = _sprite;
    copy._scale = _scale;
    copy._offset = _offset;
    copy._color = _color;
    copy._lit = _lit;
    copy._additive = _additive;
    copy._floats = _floats;
    copy._colors = _colors;
    copy._keywords = _keywords;
    return &copy;
}

bool Material::HasProperty(const std::string& name) const {
    return FindStandard(name) || name == kOutlineColor || _floats.contains(name) || _colors.contains(name);
}

float Material::Float(const std::string& name) const {
    // A value that was set wins over the standard one, and a name found in neither place reads as
    // 0.
    if (const auto found = _floats.find(name); found != _floats.end()) return found->second;
    const StandardFloat* standard = FindStandard(name);
    return standard ? standard->initial : 0;
}

void Material::SetFloat(const std::string& name, float value) {
    _floats[name] = value;
    _resolved.reset();
}

Color Material::NamedColor(const std::string& name) const {
    const auto found = _colors.find(name);
    return found != _colors.end() ? found->second : Color::White();
}

void Material::SetNamedColor(const std::string& name, Color value) {
    _colors[name] = value;
    _resolved.reset();
}

bool Material::HasKeyword(const std::string& keyword) const {
    return std::ranges::find(_keywords, keyword) != _keywords.end();
}

void Material::SetKeyword(const std::string& keyword, bool on) {
    // Erasing first keeps a keyword from being listed twice when it is switched on again.
    std::erase(_keywords, keyword);
    if (on) _keywords.push_back(keyword);
    _resolved.reset();
}

void Material::SetTint(Color color) {
    _color = color;
    _resolved.reset();
}

void Material::SetLit(bool lit) {
    _lit = lit;
    _resolved.reset();
}

// The reference points into the kept result, which the next setter drops, so a caller that needs
// it longer must copy it.
const Shading& Material::Resolved() const {
    if (!_resolved) _resolved = Resolve();
    return *_resolved;
}

// Either switch is enough: setting the float to 0 does not turn an effect off while its keyword is
// on.
bool Material::IsOn(const std::string& property, const std::string& keyword) const {
    return Float(property) > 0 || HasKeyword(keyword);
}

Shading Material::Resolve() const {
    Shading shading{.tint = _color, .lit = _lit, .additive = _additive, .outline = {}, .effects = {}};
    if (IsOn("_EnableOuterOutline", "_ENABLEOUTEROUTLINE_ON") && Float("_OuterOutlineFade") > 0) {
        const Color color = NamedColor(kOutlineColor);
        // A colour alpha of 0.8 and a fade of 0.5 give 0.4. The width stays in world units here,
        // and the painter turns it into pixels.
        shading.outline = {Float("_OuterOutlineWidth"), color.WithAlpha(Clamp01(color.a * Float("_OuterOutlineFade")))};
    }
    if (IsOn("_EnableBrightness", "_ENABLEBRIGHTNESS_ON")) {
        // Dimming is only a tint, which costs no draw call.
        const float brightness = Float("_Brightness");
        // Brightness is split at 1. With 0.6 the tint takes 0.6 and the effect stays at 1; with
        // 1.5 the tint is unchanged and the effect takes 1.5. Alpha is put back, so dimming does
        // not make anything more transparent.
        shading.tint = (_color * std::min(brightness, 1.0f)).WithAlpha(_color.a);
        shading.effects.brightness = std::max(brightness, 1.0f);
    }
    if (IsOn("_EnableShine", "_ENABLESHINE_ON")) shading.effects.shine = Clamp01(Float("_ShineFade"));
    // These two have no switch of their own; a fade of 0 leaves them off.
    shading.effects.pixelate = Clamp01(Float("_PixelateFade"));
    shading.effects.silhouette = Clamp01(Float("_Silhouette"));
    return shading;
}

}  // namespace engine
