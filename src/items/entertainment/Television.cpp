/*
 * Shows one of three states, each made of a skeleton animation, a light setting and a channel
 * number: 0 is off, 1 the television and 2 the game console. The public operations pass their
 * fixed combination to Show, so the three parts change together.
 */
#include "items/entertainment/Television.h"

#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(Television);

void Television::Describe(Schema<Television>& schema) {
    schema.Extends<Component>()
        .Field("_skeleton", &Television::_skeleton)
        .Field("_turnedOffAnimation", &Television::_turnedOffAnimation)
        .Field("_tvChannelAnimation", &Television::_tvChannelAnimation)
        .Field("_gameConsoleAnimation", &Television::_gameConsoleAnimation)
        .Field("_light", &Television::_light)
        .Shown("_currentChannel", &Television::_currentChannel)
        .Operation("TurnOff", &Television::TurnOff)
        .Operation("SetTVChannel", &Television::SetTVChannel)
        .Operation("SetConsoleChannel", &Television::SetConsoleChannel)
        .Operation("OnTapTelevision", &Television::OnTapTelevision);
}

void Television::TurnOff() { Show(_turnedOffAnimation, false, 0); }
void Television::SetTVChannel() { Show(_tvChannelAnimation, true, 1); }
void Television::SetConsoleChannel() { Show(_gameConsoleAnimation, true, 2); }

// Any channel but 0 counts as on. From the console's channel 2, a tap gives 0 and the next gives
// 1, so taps alone never bring the console picture back.
void Television::OnTapTelevision() {
    if (_currentChannel != 0) {
        TurnOff();
    } else {
        SetTVChannel();
    }
}

void Television::Show(const std::string& animation, bool lit, int channel) {
    if (_skeleton) _skeleton->Play(0, animation, true);
    if (_light) _light->SetActive(lit);
    // Recorded even when there is no skeleton or light, so tapping keeps alternating without them.
    _currentChannel = channel;
}

}  // namespace mimsy
