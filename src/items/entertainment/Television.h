#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Skeleton;
}

namespace mimsy {

/// A television: off, a cartoon channel, or the game console's picture, each a looping animation, with a glow in
/// front of the screen while it is on. A tap turns it on to the cartoons, and off again from either channel; only a
/// console brought to it shows the console's picture.
class Television : public engine::Component {
public:
    static void Describe(engine::Schema<Television>& schema);

    void TurnOff();
    void SetTVChannel();
    void SetConsoleChannel();
    void OnTapTelevision();

    /// 0 off, 1 the cartoons, 2 the console.
    int CurrentChannel() const { return _currentChannel; }

private:
    void Show(const std::string& animation, bool lit, int channel);

    engine::Ref<engine::Skeleton> _skeleton;
    std::string _turnedOffAnimation = "idle";
    std::string _tvChannelAnimation = "cartoon";
    std::string _gameConsoleAnimation = "console";
    engine::Ref<engine::Object> _light;
    int _currentChannel = 0;
};

}  // namespace mimsy
