#pragma once

#include "engine/scene/Component.h"

namespace mimsy {

/// Two backgrounds that scroll downwards one after the other for ever, 9 units at a time. The first starts where it
/// is placed; the second should be placed 9 above it, where each comes back in once it has gone down.
class BgMovement : public engine::Component {
public:
    static constexpr float kDrop = 9;

    static void Describe(engine::Schema<BgMovement>& schema);

    /// Puts the background back in at the top, and sends it down again.
    void RestartMovement(engine::Ref<engine::Object> background);

protected:
    void OnStart() override;

private:
    void SendDown(engine::Object& background, float seconds);

    engine::Ref<engine::Object> Background_1, Background_2;
    /// How long the first takes to go down from where it was placed; a whole way down takes twice as long.
    float time = 10;
    engine::Vec2 Bg2_startPos, Bg1_startPos;
};

}  // namespace mimsy
