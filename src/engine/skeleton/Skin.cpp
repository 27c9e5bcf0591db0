/*
 * Binds each entry of a skin to a bone's index while loading, so that dressing needs no lookup by
 * name. `Dress` overwrites just the fields a change sets, which lets one skin be worn over
 * another.
 */
#include "engine/skeleton/Skin.h"

#include "engine/animator/ClipLines.h"
#include "engine/skeleton/BoneReader.h"

namespace engine {

Skin::Skin(const Node& text, std::vector<Bone>& bones) : _name(text.Key()) {
    constexpr std::string_view kColorSuffix = ".color";
    for (const Node& entry : text.AsMap()) {
        std::string_view name = entry.Key();
        const bool isColor = name.ends_with(kColorSuffix);
        // An entry "hand.color" sets the color of bone "hand", while "hand" alone sets what it
        // shows.
        if (isColor) name.remove_suffix(kColorSuffix.size());

        Change& change = _changes.emplace_back();
        change.bone = FindBone(bones, name);
        if (change.bone == kNoBone) entry.Fail(NoSuchBone(bones, name));
        if (isColor) {
            change.color = ReadAt(entry.Where(), [&] { return ParseKeyColor(entry.AsText()); });
        } else {
            change.shown = ReadAttachment(bones[change.bone], entry);
        }
    }
}

void Skin::Dress(std::vector<BoneLook>& looks) const {
    for (const Change& change : _changes) {
        // A color entry leaves `shown` at its default and so passes here.
        if (change.shown != kShowRest) looks[change.bone].shown = change.shown;
        if (change.color) looks[change.bone].color = *change.color;
    }
}

}  // namespace engine
