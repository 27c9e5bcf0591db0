#pragma once

#include <gmock/gmock.h>

#include "drive/Player.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"

/// The real engine and the real content, with a data folder of its own and no scene loaded yet. The test fails if an
/// error or an exception is logged that it did not take with TakeProblems. Positions are pixels from the top left.
class GameTest : public testing::Test {
protected:
    using Object = engine::Object;
    using Vec2 = engine::Vec2;
    template <class T>
    using Ref = engine::Ref<T>;

    GameTest();
    ~GameTest() override;

    /// Quits and starts again, with the same data folder and added content, and with `options` as they are now.
    void Restart();
    /// Loads the boot scene, as the game does.
    void Boot();
    /// Opens a scene as the driver's `open` does, and waits until it is there.
    void Open(const std::string& scene);

    /// Adds the assets of one YAML file under `path`. They can extend each other and the game's own.
    void AddContent(const std::string& path, const std::string& yaml);
    /// Instantiates a template that is written out here.
    Ref<Object> Spawn(const std::string& yaml);

    void Step(int frames = 1) { player->Step(frames); }
    /// Plays on for a fixed time: only for a journey that checks the time itself. Others await what they need.
    void Wait(float seconds);
    /// Steps until the condition holds. False when it never did.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 20);
    /// Until that scene is the active one and no change is under way.
    [[nodiscard]] bool WaitForScene(const std::string& name, float seconds = 30);

    /// Seconds of play, in frames.
    static constexpr int Frames(float seconds) { return static_cast<int>(seconds / engine::Time::kFrame + 0.5f); }
    /// How long the Await steps wait at most, in frames, unless they are told otherwise.
    static constexpr int kPatience = static_cast<int>(20 / engine::Time::kFrame + 0.5f);
    /// Steps until the condition holds, for at most `frames` frames, and ends the test otherwise with a message that
    /// names what was awaited and what there was instead: what `seen` tells, else the scene and the last error.
    /// Returns at once when it holds already.
    void Await(std::string_view what, const std::function<bool()>& condition, int frames = kPatience,
               const std::function<std::string()>& seen = {});
    /// Until that scene is the active one and no change is under way.
    void AwaitScene(const std::string& name, int frames = kPatience);
    /// Until an active object's path ends so, and returns it.
    Ref<Object> AwaitObject(std::string_view pathEnd, int frames = kPatience);
    /// Until no active object's path ends so.
    void AwaitNoObject(std::string_view pathEnd, int frames = kPatience);
    /// Until an active object has a component of that class, and returns the first.
    template <class T>
    Ref<T> AwaitA(std::string_view what, int frames = kPatience) {
        Await(what, [] { return static_cast<bool>(Find<T>()); }, frames);
        return Find<T>();
    }
    /// Until some line logged in this test, of any level, holds this text.
    void AwaitLogged(std::string_view text, int frames = kPatience);
    /// Until no tween moves, turns, scales or fades the object or anything active in it.
    void AwaitStill(const Object& object, int frames = kPatience);
    static bool IsStill(const Object& object);

    void Tap(Vec2 pixel);
    void Tap(const Object& object) { Tap(PixelOf(object)); }
    void Tap(const engine::Component& component) { Tap(component.GetObject()); }
    /// Finger 0 goes down and glides, and stays down until Release.
    void Press(Vec2 pixel);
    void Glide(Vec2 to, int frames = 20);
    void Release();
    void Drag(Vec2 from, Vec2 to, int frames = 20);

    static Vec2 PixelOf(const Object& object) { return drive::Locate(object).Center(); }
    static Vec2 PixelOf(const engine::Component& component) { return PixelOf(component.GetObject()); }
    /// The first active object whose path ends with this, or empty.
    static Ref<Object> Find(std::string_view pathEnd);
    template <class T>
    static Ref<T> Find() {
        return engine::Scenes::FindFirst<T>();
    }

    /// Every line so far, of all levels.
    std::vector<std::string> Logged();
    /// The errors and exceptions since the last call.
    std::vector<std::string> TakeProblems();

    engine::RunOptions options;
    std::optional<drive::Player> player;

private:
    void CollectLog();
    /// Ends the test for an Await that waited in vain.
    [[noreturn]] void GiveUp(std::string_view what, int frames, const std::function<std::string()>& seen);

    Vec2 _finger;
    int _spawned = 0;
    std::vector<std::pair<std::string, std::string>> _addedFiles;
    std::vector<std::string> _addedPacks;
    std::vector<std::string> _logged;
    std::vector<std::string> _problems;
};
