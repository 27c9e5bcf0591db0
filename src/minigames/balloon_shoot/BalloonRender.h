#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "minigames/balloon_shoot/BalloonModel.h"

namespace engine {
class Particles;
}

namespace mimsy {

class BalloonSkinHandler;

/// One balloon on its rope. Its skins are drawn from all but the last entry of their lists, unless that is the only
/// one. A friendly balloon has the rope at its own place in the list.
class BalloonRender : public engine::Component {
public:
    static void Describe(engine::Schema<BalloonRender>& schema);

    BalloonRender& Initialize(BalloonType balloonType);
    /// Bursts, and destroys the object.
    void PopFX();

protected:
    void OnValidate() override;

private:
    using Skins = std::vector<std::string>;

    engine::Ref<engine::Particles> _popFX;
    engine::Ref<engine::Object> _explosionTranform;
    engine::Ref<BalloonSkinHandler> _characterSkinHandler;
    Skins _normalSkinsBallons, _badSkinsBallons, _normalRopesBallons, _badRopesBallons;
};

}  // namespace mimsy
