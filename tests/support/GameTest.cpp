#include "support/GameTest.h"

#include <cstdlib>

#include "bake/Stage.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/core/Time.h"
#include "engine/data/DocumentSet.h"
#include "engine/data/Yaml.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path MakeTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "mimsy-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    return pattern;
}

/// Finds the file of the game's content that holds an asset: its own, or the collection that it is a member of.
void AddGameFile(DocumentSet& set, const std::string& asset) {
    for (const std::string& path : {asset, asset.substr(0, asset.rfind('/'))}) {
        const fs::path file = fs::path(MIMSY_PROJECT_DIR) / "content" / (path + ".yaml");
        if (fs::exists(file)) return set.AddFile(path, ParseYaml(bake::ReadFile(file), file.string()));
    }
}

}  // namespace

GameTest::GameTest() : options{.dataFolder = MakeTemporaryFolder(), .clock = "2026-03-10T12:00", .locale = "en_US"} {
    player.emplace(options);
}

GameTest::~GameTest() {
    player.reset();
    EXPECT_THAT(TakeProblems(), testing::IsEmpty());
    fs::remove_all(options.dataFolder);
}

void GameTest::Restart() {
    player.reset();
    player.emplace(options);
    for (const std::string& pack : _addedPacks) Use<AssetLibrary>().AddPack(pack);
}

void GameTest::Boot() {
    player->App().Boot();
    Step();
}

void GameTest::Open(const std::string& scene) {
    player->Open(scene);
    ASSERT_TRUE(WaitForScene(scene));
}

void GameTest::AddContent(const std::string& path, const std::string& yaml) {
    _addedFiles.emplace_back(path, yaml);
    DocumentSet set;
    for (const auto& [filePath, text] : _addedFiles) set.AddFile(filePath, ParseYaml(text, filePath + ".yaml"));
    set.OnMissing([&set](const std::string& asset) { AddGameFile(set, asset); });

    std::vector<std::string> errors;
    const std::vector<Document> documents = set.Expand(errors, path);
    if (!errors.empty()) throw ContentError(errors.front());
    Use<AssetLibrary>().AddPack(_addedPacks.emplace_back(DocumentPack::Encode(documents)));
}

Ref<Object> GameTest::Spawn(const std::string& yaml) {
    const std::string path = "test/spawned" + std::to_string(++_spawned);
    AddContent(path, yaml);
    return Instantiate(Assets::Load<Object>(path));
}

void GameTest::Wait(float seconds) { Step(RoundToInt(seconds / Time::kFrame)); }

bool GameTest::WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (int left = RoundToInt(seconds / Time::kFrame); left > 0 && !condition(); --left) Step();
    return condition();
}

bool GameTest::WaitForScene(const std::string& name, float seconds) {
    return WaitUntil([&] { return Scenes::Active()->Name() == name && !player->IsLoading(); }, seconds);
}

void GameTest::Tap(Vec2 pixel) {
    Press(pixel);
    Release();
}

void GameTest::Press(Vec2 pixel) {
    player->Down(0, _finger = pixel);
    Step();
}

void GameTest::Glide(Vec2 to, int frames) {
    const Vec2 from = std::exchange(_finger, to);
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
        if (level >= Log::Level::Error) _problems.push_back(text);
    }
}

std::vector<std::string> GameTest::Logged() {
    CollectLog();
    return _logged;
}

std::vector<std::string> GameTest::TakeProblems() {
    CollectLog();
    return std::exchange(_problems, {});
}
