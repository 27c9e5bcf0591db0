/*
 * Starts, steps and ends one run of the game. The constructor reads the content and tries the data
 * folder, then resets the facilities, sets options and seed, adds the content pack and starts the
 * facilities last. RunFrame takes them through their phases in order, and the destructor quits the
 * scenes before the facilities and closes the log at the very end.
 */
#include "engine/Application.h"

#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBootLabel = "boot";
constexpr std::string_view kLogFile = "log.txt";

PerRun<bool> isQuitRequested;

/// Programs are built into build/<preset>/bin, and content is baked into build/content.
fs::path DefaultContentFolder() {
    // From build/debug/bin/game, three steps up lead to build, and so to build/content.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "content";
}

std::string ReadPack(const fs::path& folder) {
    // Opening at the end makes the position the file's size. A file that cannot be opened gives an
    // empty string, and the read below then fails and throws.
    std::ifstream in(folder / DocumentPack::kFileName, std::ios::binary | std::ios::ate);
    std::string bytes(in ? static_cast<std::size_t>(in.tellg()) : 0, '\0');
    if (!in.seekg(0).read(bytes.data(), std::ssize(bytes))) {
        throw StartError(fmt::format("The game's content is not in {}. Run ./play to bake it.", folder.string()));
    }
    return bytes;
}

/// Whether the folder can be written now. One that cannot even be made holds nothing to play with.
bool PrepareDataFolder(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    if (!fs::is_directory(folder, ignored)) {
        throw StartError(fmt::format("The data folder {} cannot be written.", folder.string()));
    }
    // Only a real write tells: permissions say nothing about a full or read-only disk.
    const fs::path probe = folder / fmt::format(".probe-{}", getpid());
    // Without the flush the byte could sit in the stream's buffer, and a full disk would go
    // unnoticed.
    const bool isWritable = static_cast<bool>(std::ofstream(probe).put('\n').flush());
    fs::remove(probe, ignored);
    return isWritable;
}

void RunPhases(Phase first, Phase last) {
    // Both ends are included, and the numeric order of the phases is the order in which they run.
    for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) {
        Facilities::Run(static_cast<Phase>(phase));
    }
}

}  // namespace

Vec2i ParseWindowSize(const std::string& text) {
    constexpr int kSmallest = 16;
    constexpr int kLargest = 8192;
    Vec2i size;
    char cross = 0;
    std::istringstream in(text);
    // The end of the text must follow the second number: 1280x720 passes, 1280x720p does not.
    const bool isPair = in >> size.x >> cross >> size.y && cross == 'x' && in.eof();
    if (!isPair || std::min(size.x, size.y) < kSmallest || std::max(size.x, size.y) > kLargest) {
        throw StartError(fmt::format("'{}' is no size: give WxH, each from {} to {}.", text, kSmallest, kLargest));
    }
    return size;
}

Application::Application(RunOptions options) {
    if (options.contentFolder.empty()) options.contentFolder = DefaultContentFolder();
    std::string pack = ReadPack(options.contentFolder);
    // A full or read-only disk still holds the save: play with it, and save once there is room.
    const bool isWritable = options.dataFolder.empty() || PrepareDataFolder(options.dataFolder);

    // Whatever can fail above has failed by now, before the facilities are touched. Options and
    // seed follow the reset and precede the first use of a facility.
    Facilities::Reset();
    RunOptions::Current() = options;
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    try {
        Use<AssetLibrary>().AddPack(std::move(pack));
    } catch (const ContentError& error) {
        throw StartError(error.what());
    }
    if (!options.dataFolder.empty()) Log::Open(options.dataFolder / kLogFile);
    if (!isWritable) {
        Log::Warning("The data folder {} cannot be written now. Play goes on, and saves are tried again.",
                     options.dataFolder.string());
    }
    Facilities::Start();
}

Application::~Application() {
    // Every scene hears of the quit before the first one is destroyed.
    for (const Ref<Scene>& scene : Scenes::All()) Lifecycle::Quit(scene->Holder());
    Scenes::DestroyAll();
    Facilities::Quit();
    Facilities::Reset();
    Log::Close();
}

void Application::Boot() {
    for (const std::string& name : Use<AssetLibrary>().SceneNames(kBootLabel)) Scenes::Load(name);
}

void Application::RunFrame() {
    Time::BeginFrame();
    // The physics phases that follow may run several times in a frame or not at all, depending on
    // how many steps are due.
    RunPhases(Phase::Input, Phase::Start);
    while (Time::NextPhysicsStep()) RunPhases(Phase::PhysicsHooks, Phase::PhysicsRoutines);
    RunPhases(Phase::PhysicsInterpolation, Phase::Flush);
}

void Application::SetPaused(bool paused) {
    for (const Ref<Scene>& scene : Scenes::All()) Lifecycle::Pause(scene->Holder(), paused);
    Facilities::Pause(paused);
}

void Application::RequestQuit() { *isQuitRequested = true; }
bool Application::IsQuitRequested() { return *isQuitRequested; }

}  // namespace engine
