/*
 * Writes a side's new score on its text and makes that number pulse. The pulse is a tween on the
 * text's own object, so the two numbers pulse independently.
 */
#include "minigames/air_hockey/AirHockeyScore.h"

#include "engine/text/WorldText.h"
#include "engine/tween/Tweens.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(AirHockeyScore);

namespace {

constexpr float kPulseScale = 1.1f, kPulseSeconds = 0.5f;
// Yoyo passes alternate between growing and shrinking, so an even count leaves the number at its
// normal size.
constexpr int kPulsePasses = 6;

}  // namespace

void AirHockeyScore::Describe(Schema<AirHockeyScore>& schema) {
    schema.Extends<Component>()
        .Required("_userScore", &AirHockeyScore::_userScore)
        .Required("_computerScore", &AirHockeyScore::_computerScore);
}

Ref<WorldText> AirHockeyScore::Text(AirHockeyTurn player) const {
    return player == AirHockeyTurn::PLAYER ? _userScore : _computerScore;
}

void AirHockeyScore::UpdateScore(AirHockeyTurn player, int value) {
    const Ref<WorldText> text = Text(player);
    text->SetText(std::to_string(value));
    Object& number = text->GetObject();
    // A pulse still running is stopped and its scale reset, or the new one would start from a
    // half-grown number and return to that size.
    tween::KillAll(number);
    number.SetLocalScale(Vec2(1));
    tween::Scale(*this, number, kPulseScale, kPulseSeconds).Loops(kPulsePasses, LoopMode::Yoyo);
}

}  // namespace mimsy
