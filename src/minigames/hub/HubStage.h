#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Puppet;
class TextBlock;
}  // namespace engine

namespace mimsy {

class CharacterSO;

/// The hub's scenery: the chosen character stands large on the podium, and the rest makes room for its games.
class HubStage : public engine::Component {
public:
    static void Describe(engine::Schema<HubStage>& schema);

    void Present(engine::Ref<CharacterSO> character);
    /// The answer to a tap on the podium.
    void Cheer();

private:
    void Perform(std::string_view animation);

    engine::Ref<engine::Puppet> _star;
    engine::Ref<engine::TextBlock> _name;
    /// With the state "MakeRoom".
    engine::Ref<engine::Animator> _scenery;
    /// With the state "Enter".
    engine::Ref<engine::Animator> _podium;
    /// A tap on the podium before anybody was chosen: a child takes the host for a button too.
    engine::BoundEvent<> _onHostTapped;
    bool _hasMadeRoom = false;
};

}  // namespace mimsy
