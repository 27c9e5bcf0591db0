#pragma once

#include "WickFramework/effects/IReactingCharacter.h"
#include "engine/scene/Component.h"

namespace engine {
class Puppet;
}

namespace mimsy {

/// One of the cast who stands by and follows a game. The effects service tells it of every right and wrong step, so a
/// game only has to place it.
class GameHost : public engine::Component, public wick::IReactingCharacter {
public:
    static void Describe(engine::Schema<GameHost>& schema);

    void StartGoodActionAnimation(bool force = false) override;
    void StartWinAnimation(bool force = false, bool loop = false) override;
    void StartLoseAnimation(bool force = false, bool loop = false) override;
    /// Its answer to a tap.
    void Greet();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void React(std::string_view animation, bool force, bool loop);

    engine::Ref<engine::Puppet> _skeleton;
};

}  // namespace mimsy
