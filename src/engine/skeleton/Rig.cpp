/*
 * Builds a rig from its drawing and its text, and answers lookups by name. Loading reads the bones
 * first, then the skins and animations, which both refer to them. Animations come from shared
 * assets and from the rig's own text; they are gathered in one clip library and then bound to this
 * rig's bones. The cross-fade times rest on the addresses of those bound animations.
 */
#include "engine/skeleton/Rig.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/BoneReader.h"

namespace engine {

/// Animations that several rigs share. A rig takes all those with a label that it lists.
class RigAnimations : public Asset {
public:
    static void Describe(Schema<RigAnimations>& schema) { schema.Field("animations", &RigAnimations::animations); }

    // Kept as plain nodes, because each rig that takes them binds them to bones of its own.
    Node animations;
};

ENGINE_REGISTER(Rig);
ENGINE_REGISTER(RigAnimations);

void Rig::Describe(Schema<Rig>& schema) {
    schema.Required("drawing", &Rig::_drawing)
        .Field("scale", &Rig::_scale)
        .Field("mix", &Rig::_mix)
        .Field("shared", &Rig::_sharedLabels)
        .Field("bones", &Rig::_boneText)
        .Field("skins", &Rig::_skinText)
        .Field("animations", &Rig::_animationText);
}

void Rig::OnLoaded() {
    _bones = ReadBones(_drawing, _boneText);
    ReadSkins();
    ReadAnimations();
}

void Rig::ReadSkins() {
    // There must be a default skin, since Puppet::Dress puts it on without a check. An empty one
    // stands in when the text has none.
    if (!_skinText.Find(Skin::kDefault)) _skins.emplace_back(std::string(Skin::kDefault));
    for (const Node& skin : _skinText.AsMap()) _skins.emplace_back(skin, _bones);
}

void Rig::ReadAnimations() {
    for (const std::string& label : _sharedLabels) {
        for (const Ref<RigAnimations>& shared : Assets::WithLabel<RigAnimations>(label)) {
            for (const Node& animation : shared->animations.AsMap()) _clips.Add(animation);
        }
    }
    for (const Node& animation : _animationText.AsMap()) _clips.Add(animation);

    // Binding waits until every clip has been added, because a RigAnimation keeps a reference to
    // its clip in the library.
    for (const std::string& name : _clips.Names()) {
        const KeyedClip& clip = *_clips.Find(name);
        const Node* mix = _clips.Text(name)->Find("mix");
        // Without a "mix" of its own the animation gets nullopt, and Mix falls back to the rig's
        // time.
        _animations.try_emplace(name, clip, _bones, mix ? std::optional(mix->AsFloat()) : std::nullopt);
    }
}

std::vector<std::string> Rig::SkinNames() const {
    std::vector<std::string> names;
    for (const Skin& skin : _skins) names.push_back(skin.Name());
    return names;
}

const RigAnimation* Rig::FindAnimation(std::string_view name) const {
    const auto found = _animations.find(name);
    // A map does not move its elements, so this pointer stays good when others are added, and
    // SetMix can use it as a key.
    return found == _animations.end() ? nullptr : &found->second;
}

const Skin* Rig::FindSkin(std::string_view name) const {
    const auto found = std::ranges::find(_skins, name, &Skin::Name);
    return found == _skins.end() ? nullptr : &*found;
}

void Rig::CheckAnimation(std::string_view name) const {
    // An empty name means that none was chosen, and passes.
    if (name.empty() || FindAnimation(name)) return;
    throw ContentError(Format("The rig '{}' has no animation '{}'. {}", Path(), name, Suggest(name, AnimationNames())));
}

void Rig::CheckSkin(std::string_view name) const {
    if (name.empty() || FindSkin(name)) return;
    throw ContentError(Format("The rig '{}' has no skin '{}'. {}", Path(), name, Suggest(name, SkinNames())));
}

void Rig::CheckBone(std::string_view name) const {
    if (!name.empty() && FindBone(_bones, name) == kNoBone) throw ContentError(NoSuchBone(_bones, name));
}

float Rig::Mix(const RigAnimation* from, const RigAnimation& to) const {
    const auto pair = _pairMixes.find({from, &to});
    // The time set for the pair wins, then the animation's own, then the rig's. With 0.12 for the
    // rig, 0.3 for "run" and 0.05 set from "walk" to "run", going from "walk" takes 0.05 and from
    // anything else 0.3. A null from matches no pair, as SetMix stores none.
    return pair != _pairMixes.end() ? pair->second : to.Mix().value_or(_mix);
}

void Rig::SetMix(std::string_view from, std::string_view to, float seconds) {
    const RigAnimation* first = FindAnimation(from);
    const RigAnimation* second = FindAnimation(to);
    // Holds in this direction only; the way back needs a call of its own. A second call replaces
    // the first.
    if (first && second) _pairMixes[{first, second}] = seconds;
}

}  // namespace engine
