/*
 * Runs the application one frame at a time for a caller: touches go to the input feed, Step
 * advances and times the frames, and pictures, sound and figures are read back from the engine
 * between steps.
 */
#include "drive/Player.h"

#include <chrono>

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Stage.h"
#include "engine/storage/Files.h"

namespace drive {

using namespace engine;

Player::Player(RunOptions options, bool drawEveryFrame) {
    options.headless = true;
    // A seed the caller gave is kept; a missing one becomes 1.
    options.seed = options.seed.value_or(1);
    Log::SetRecording(true);
    _application.emplace(std::move(options));
    Use<Stage>().SetAlwaysRasterise(drawEveryFrame);
}

Player::~Player() {
    // Ended by hand before recording stops, so that anything logged during shutdown is still
    // recorded. Left to the member's own destruction, it would outlive this body.
    _application.reset();
    Log::SetRecording(false);
}

void Player::Step(int frames) {
    using Clock = std::chrono::steady_clock;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = Clock::now();
        _application->RunFrame();
        _frameMilliseconds.push_back(std::chrono::duration<float, std::milli>(Clock::now() - start).count());
    }
}

void Player::Down(int finger, Vec2 pixel) { InputFeed::Down(finger, Screen::FromWindow(pixel)); }
void Player::Move(int finger, Vec2 pixel) { InputFeed::Move(finger, Screen::FromWindow(pixel)); }
void Player::Up(int finger) { InputFeed::Up(finger); }

void Player::Shot(const std::filesystem::path& file) { Use<Stage>().Capture().SavePng(file); }

void Player::Sound(const std::filesystem::path& file) { files::Replace(file, Use<AudioSystem>().TakeMix().ToWav()); }

Player::Stats Player::TakeStats() {
    // Taking the times empties the list, so a second call without a Step between returns none.
    return {.frameMilliseconds = std::exchange(_frameMilliseconds, {}),
            .drawCalls = Use<Stage>().DrawCalls(),
            .objects = static_cast<int>(Scenes::ActiveObjects().size()),
            .textureMegabytes = static_cast<float>(Use<Stage>().TextureBytes()) / (1 << 20)};
}

}  // namespace drive
