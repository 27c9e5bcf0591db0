#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator/ClipLibrary.h"
#include "engine/assets/Asset.h"
#include "engine/skeleton/RigAnimation.h"
#include "engine/skeleton/Skin.h"

namespace engine {

/// A drawing cut into bones, with its skins and animations. docs/rigs.md gives the text format.
class Rig : public Asset {
public:
    static void Describe(Schema<Rig>& schema);

    const std::vector<Bone>& Bones() const { return _bones; }
    const Sprite& Drawing() const { return *_drawing; }
    float Scale() const { return _scale; }

    /// The shared ones first, each group in the order in which it was written.
    const std::vector<std::string>& AnimationNames() const { return _clips.Names(); }
    std::vector<std::string> SkinNames() const;
    /// These two give null for an unknown name.
    const RigAnimation* FindAnimation(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;

    /// For the `OnValidate` of a component that holds such a name: these throw `ContentError`, with a hint, unless the
    /// rig has it or the name is empty.
    void CheckAnimation(std::string_view name) const;
    void CheckSkin(std::string_view name) const;
    void CheckBone(std::string_view name) const;

    /// Seconds of cross-fade. `from` may be null.
    float Mix(const RigAnimation* from, const RigAnimation& to) const;
    /// Holds for every skeleton of this rig. Unknown names are ignored.
    void SetMix(std::string_view from, std::string_view to, float seconds);

protected:
    void OnLoaded() override;

private:
    void ReadSkins();
    void ReadAnimations();

    Ref<Sprite> _drawing;
    float _scale = 1;
    float _mix = 0.12f;
    std::vector<std::string> _sharedLabels;
    Node _boneText;
    Node _skinText;
    Node _animationText;

    std::vector<Bone> _bones;
    std::vector<Skin> _skins;
    ClipLibrary _clips{{"mix"}};
    std::map<std::string, RigAnimation, std::less<>> _animations;
    std::map<std::pair<const RigAnimation*, const RigAnimation*>, float> _pairMixes;
};

}  // namespace engine
