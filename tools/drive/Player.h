#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace drive {

using engine::Ref;
using engine::Vec2;

/// Plays the real game without a window: the driver, the journeys and the benchmarks all go through it. Positions are
/// pixels of the window from its top left.
class Player {
public:
    struct Stats {
        std::vector<float> frameMilliseconds;
        int drawCalls = 0;
        int objects = 0;
        float textureMegabytes = 0;
    };

    /// Starts the application with no scene. Headless and seeded, whatever `options` says.
    explicit Player(engine::RunOptions options, bool drawEveryFrame = false);
    ~Player();

    engine::Application& App() { return *_application; }

    void Step(int frames = 1);
    void Down(int finger, Vec2 pixel);
    void Move(int finger, Vec2 pixel);
    void Up(int finger);

    /// Through the game's own scene control. Both throw for an unknown name.
    void Open(const std::string& scene);
    void Play(const std::string& game);
    std::vector<std::string> Games() const;
    bool IsLoading() const;

    void Shot(const std::filesystem::path& file);
    /// Writes the mix since the last call; the first call starts recording.
    void Sound(const std::filesystem::path& file);
    /// Since the last call.
    Stats TakeStats();

private:
    std::optional<engine::Application> _application;
    std::vector<float> _frameMilliseconds;
};

/// The first active object whose path ends with these names, or empty.
Ref<engine::Object> FindByPath(std::string_view pathEnd);
/// An object's box in pixels of the window: that of its collider, else its rectangle, else its picture, else a point.
engine::Rect Locate(const engine::Object& object);
/// Where the main camera shows a point of the world, in pixels of the window.
Vec2 WorldToPixel(Vec2 world);

}  // namespace drive
