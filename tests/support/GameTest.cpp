/*
 * Runs the game frame by frame for a test and gives it fingers, waits, added content and a log to
 * check. Waiting means stepping the player, so limits are counted in frames of play and not in
 * real time. Touches share one remembered finger position, which lets a glide start where the last
 * one ended. Recorded log lines are drained into a full history and a list of problems, and the
 * destructor expects the latter to be empty. Added content is kept in encoded form, so that a
 * restarted player can be given it again.
 */
#include "support/GameTest.h"

#include <cstdlib>

#include "bake/Stage.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/core/Time.h"
#include "engine/data/DocumentSet.h"
#include "engine/data/Yaml.h"
#include "engine/tween/Tweens.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A tween may belong to the object or to one of its components, so both are asked before the
// active children are searched in the same way.
bool IsMoving(const Object& object) {
    if (tween::IsTweening(object)) return true;
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        if (tween::IsTweening(*component)) return true;
    }
    return std::ranges::any_of(object.Children(),
                               [](const Ref<Object>& child) { return child->IsActive() && IsMoving(*child); });
}

fs::path MakeTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "mimsy-test-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so the pattern is the finished path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    return pattern;
}

/// Finds the file of the game's content that holds an asset: its own, or the collection that it is a member of.
void AddGameFile(DocumentSet& set, const std::string& asset) {
    // For items/base/prop this tries content/items/base/prop.yaml and then
    // content/items/base.yaml. If neither exists, nothing is added to the set.
    for (const std::string& path : {asset, asset.substr(0, asset.rfind('/'))}) {
        const fs::path file = fs::path(MIMSY_PROJECT_DIR) / "content" / (path + ".yaml");
        if (fs::exists(file)) return set.AddFile(path, ParseYaml(bake::ReadFile(file), file.string()));
    }
}

}  // namespace

// The clock and the locale are fixed, so that results do not vary with the day or the machine.
GameTest::GameTest() : options{.dataFolder = MakeTemporaryFolder(), .clock = "2026-03-10T12:00", .locale = "en_US"} {
    player.emplace(options);
}

GameTest::~GameTest() {
    // The player ends first, so that errors logged while it shuts down are still counted, and so
    // that its data folder is no longer in use when it is removed.
    player.reset();
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
    fs::remove_all(options.dataFolder);
}

void GameTest::Restart() {
    player.reset();
    player.emplace(options);
    // The new player is given the packs in the order in which they were first added.
    for (const std::string& pack : _addedPacks) Use<AssetLibrary>().AddPack(pack);
}

void GameTest::Boot() {
    player->App().Boot();
    Step();
}

void GameTest::Open(const std::string& scene) {
    player->Open(scene);
    AwaitScene(scene);
}

void GameTest::AddContent(const std::string& path, const std::string& yaml) {
    _addedFiles.emplace_back(path, yaml);
    DocumentSet set;
    // Files added earlier join the set again, so that the new one can extend them. What is still
    // missing is fetched from the game's content on demand.
    for (const auto& [filePath, text] : _addedFiles) set.AddFile(filePath, ParseYaml(text, filePath + ".yaml"));
    set.OnMissing([&set](const std::string& asset) { AddGameFile(set, asset); });

    std::vector<std::string> errors;
    const std::vector<Document> documents = set.Expand(errors, path);
    if (!errors.empty()) throw ContentError(errors.front());
    Use<AssetLibrary>().AddPack(_addedPacks.emplace_back(DocumentPack::Encode(documents)));
}

Ref<Object> GameTest::Spawn(const std::string& yaml) {
    // The running number gives each spawned template a path of its own: test/spawned1,
    // test/spawned2 and so on.
    const std::string path = "test/spawned" + std::to_string(++_spawned);
    AddContent(path, yaml);
    return Instantiate(Assets::Load<Object>(path));
}

void GameTest::Wait(float seconds) { Step(RoundToInt(seconds / Time::kFrame)); }

bool GameTest::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before each step and once more after the loop, so it must give the
    // same answer when asked twice in one frame.
    for (int left = RoundToInt(seconds / Time::kFrame); left > 0 && !condition(); --left) Step();
    return condition();
}

bool GameTest::WaitForScene(const std::string& name, float seconds) {
    return WaitUntil([&] { return Scenes::Active()->Name() == name && !player->IsLoading(); }, seconds);
}

void GameTest::Await(std::string_view what, const std::function<bool()>& condition, int frames,
                     const std::function<std::string()>& seen) {
    // With 3 frames the condition is asked four times, with a step between each two. With 0 it is
    // asked once and nothing is stepped.
    for (int left = frames; !condition(); --left) {
        if (left == 0) GiveUp(what, frames, seen);
        Step();
    }
}

void GameTest::GiveUp(std::string_view what, int frames, const std::function<std::string()>& seen) {
    std::string message = Format("Waited {} frames in vain for {}; ", frames, what);
    if (seen) {
        message += seen();
    } else {
        // Drains the log first, so that the last error is up to date. The problems stay in the
        // list for the destructor to report as well.
        CollectLog();
        message += Format("the scene was '{}'", Scenes::Active() ? Scenes::Active()->Name() : "");
        if (!_problems.empty()) message += Format(", and the last error '{}'", _problems.back());
    }
    // An exception leaves the helpers that called Await too, where a fatal assertion would only
    // return from the function it stands in.
    throw std::runtime_error(message + ".");
}

void GameTest::AwaitScene(const std::string& name, int frames) {
    // The name alone is not enough: a scene can be active while a change is still loading.
    const auto isThere = [&] { return Scenes::Active()->Name() == name && !player->IsLoading(); };
    Await(Format("the scene '{}'", name), isThere, frames, [this] {
        return Format("the scene was '{}'{}", Scenes::Active()->Name(), player->IsLoading() ? ", loading" : "");
    });
}

Ref<Object> GameTest::AwaitObject(std::string_view pathEnd, int frames) {
    Await(
        Format("an active object at '{}'", pathEnd), [&] { return static_cast<bool>(Find(pathEnd)); }, frames,
        [] { return Format("the scene was '{}'", Scenes::Active()->Name()); });
    return Find(pathEnd);
}

void GameTest::AwaitNoObject(std::string_view pathEnd, int frames) {
    Await(
        Format("'{}' to go", pathEnd), [&] { return !Find(pathEnd); }, frames,
        [&] { return Format("{} was still active", Find(pathEnd)->Path()); });
}

void GameTest::AwaitLogged(std::string_view text, int frames) {
    const auto isLogged = [&] {
        // Searches the whole history, so a line logged before the call ends the wait at once.
        return std::ranges::any_of(Logged(),
                                   [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    Await(Format("the log line '{}'", text), isLogged, frames, [this] {
        const std::vector<std::string> lines = Logged();
        return lines.empty() ? std::string("nothing was logged") : Format("the last line was '{}'", lines.back());
    });
}

void GameTest::AwaitStill(const Object& object, int frames) {
    Await(
        Format("{} to be still", object.Path()), [&] { return IsStill(object); }, frames,
        [] { return std::string("a tween still played on it"); });
}

bool GameTest::IsStill(const Object& object) { return !IsMoving(object); }

void GameTest::Tap(Vec2 pixel) {
    Press(pixel);
    Release();
}

void GameTest::Press(Vec2 pixel) {
    // Remembers the pixel as the start of the next Glide, and gives the press a frame of its own
    // before anything moves.
    player->Down(0, _finger = pixel);
    Step();
}

void GameTest::Glide(Vec2 to, int frames) {
    const Vec2 from = std::exchange(_finger, to);
    // Counts from 1, as the finger is already at the start: 20 frames go from 1/20 of the way to
    // 20/20, which is exactly the target.
    for (int frame = 1; frame <= frames; ++frame) {
        player->Move(0, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
}

void GameTest::Release() {
    player->Up(0);
    Step();
}

void GameTest::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    Glide(to, frames);
    Release();
}

Ref<Object> GameTest::Find(std::string_view pathEnd) { return drive::FindByPath(pathEnd); }

void GameTest::CollectLog() {
    for (const auto& [level, text] : Log::TakeRecorded()) {
        _logged.push_back(text);
        // Errors go into both lists, so taking the problems does not remove them from the history.
        if (level >= Log::Level::Error) _problems.push_back(text);
    }
}

std::vector<std::string> GameTest::Logged() {
    CollectLog();
    return _logged;
}

std::vector<std::string> GameTest::TakeProblems() {
    CollectLog();
    // Leaves the list empty, so a test that expects an error takes it here and the destructor sees
    // only what came later.
    return std::exchange(_problems, {});
}
