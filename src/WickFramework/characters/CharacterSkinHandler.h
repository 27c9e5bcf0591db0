#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Puppet;
}

namespace wick {

/// Dresses a skeleton in several skins at once, later over earlier, at its first frame. Those that the rig lacks are
/// left out.
class CharacterSkinHandlerBase : public engine::Component {
public:
    static void Describe(engine::Schema<CharacterSkinHandlerBase>& schema);

    void ApplyDefaultSkin();
    /// The field `_skeleton`, or else the one on its object.
    engine::Ref<engine::Puppet> GetSkeleton() const;

protected:
    void OnStart() override { ApplyDefaultSkin(); }

    std::vector<std::string> _defaultSkinParts;

private:
    engine::Ref<engine::Puppet> _skeleton;
};

/// For a skeleton in the world. Content names it FrameworkSkinHandler, as the houses' cast has a class of this name.
class CharacterSkinHandler : public CharacterSkinHandlerBase {};

/// For a skeleton on a canvas.
class CharacterSkinHandlerUI : public CharacterSkinHandlerBase {};

}  // namespace wick
