/*
 * Keeps the walls of a maze in two flat arrays and moves mazes between memory, JSON text and
 * files. Wall access goes through two index helpers that check the range first. Save and the load
 * by name build the path in the same way, so a saved maze is found again under its name. Both
 * loads end in FromJson, which lets through only a maze whose arrays fit its size.
 */
#include "minigames/simple_maze/Maze.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Facility.h"
#include "engine/core/Log.h"
#include "engine/core/RunOptions.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"

namespace mimsy {

using namespace engine;

namespace {

// y may equal the height, which is the top border. In a maze of 3 by 2, wall (1, 2) is entry 1 + 2
// × 3 = 7 of 9. Without the check on x, (3, 0) would silently mean wall (0, 1).
std::size_t HorizontalIndex(const Maze& maze, int x, int y) {
    if (x < 0 || x >= maze.width || y < 0 || y > maze.height) throw std::out_of_range("No such horizontal wall");
    return static_cast<std::size_t>(x + y * maze.width);
}

// Here x may equal the width, the right border, so a row holds one entry more. In a maze of 3 by
// 2, wall (3, 1) is entry 3 + 1 × 4 = 7, the last of 8.
std::size_t VerticalIndex(const Maze& maze, int x, int y) {
    if (x < 0 || x > maze.width || y < 0 || y >= maze.height) throw std::out_of_range("No such vertical wall");
    return static_cast<std::size_t>(x + y * (maze.width + 1));
}

std::filesystem::path FileOf(std::string_view name) { return Maze::SavePath() / (std::string(name) + ".json"); }

}  // namespace

Maze::Maze(int width, int height)
    : width(width),
      height(height),
      horizontals(static_cast<std::size_t>(width * (height + 1)), true),
      verticals(static_cast<std::size_t>(height * (width + 1)), true) {}

bool Maze::GetHorizontal(int x, int y) const { return horizontals[HorizontalIndex(*this, x, y)]; }
void Maze::SetHorizontal(int x, int y, bool value) { horizontals[HorizontalIndex(*this, x, y)] = value; }
bool Maze::GetVertical(int x, int y) const { return verticals[VerticalIndex(*this, x, y)]; }
void Maze::SetVertical(int x, int y, bool value) { verticals[VerticalIndex(*this, x, y)] = value; }

// The size and the arrays are separate fields of the file and can disagree. The index helpers
// check only against the size, so shorter arrays would be read past their end.
bool Maze::IsWhole() const {
    return width > 0 && height > 0 && std::ssize(horizontals) == width * (height + 1) &&
           std::ssize(verticals) == height * (width + 1);
}

std::string Maze::ToJson() const { return engine::ToJson(*this, JsonLayout::Pretty); }

std::filesystem::path Maze::SavePath() { return RunOptions::Current().dataFolder / "Resources" / "Maze"; }

bool Maze::IsValidName(std::string_view name) {
    // A plain name holds no separator and does not begin with a dot; ".." inside one is refused as well, so that no
    // name can read as a step up on any system.
    return files::IsPlainName(name) && name.find("..") == std::string_view::npos;
}

bool Maze::Save(std::string_view name) const {
    if (!IsValidName(name)) {
        Log::Error("A maze is saved under a plain name, not <{}>.", name);
        return false;
    }
    const std::filesystem::path path = FileOf(name);
    const std::string json = ToJson();
    Log::Info("Savig file into: {}", path.string());
    Log::Info("File content(json): {}", json);
    try {
        files::Replace(path, json);
    } catch (const files::FileError& error) {
        Log::Error("The maze was not saved: {}", error.what());
        return false;
    }
    return true;
}

// The source only names the maze in the log. Text that does not parse and a maze that is not whole
// both end in nullopt.
std::optional<Maze> Maze::FromJson(std::string_view text, std::string_view source) {
    try {
        Maze maze = engine::FromJson<Maze>(text);
        if (maze.IsWhole()) return maze;
        Log::Error("The maze <{}> is {} by {}, and its walls do not fit that.", source, maze.width, maze.height);
    } catch (const JsonError& error) {
        Log::Error("The maze <{}> cannot be read: {}", source, error.what());
    }
    return std::nullopt;
}

std::optional<Maze> Maze::Load(const TextAsset& asset) {
    Log::Info("Maze: Loading level...{}", asset.Name());
    return FromJson(asset.Text(), asset.Name());
}

std::optional<Maze> Maze::Load(std::string_view name) {
    Log::Info("Loading maze: {}", name);
    Log::Info("{}", SavePath().string());
    if (!IsValidName(name)) {
        Log::Error("A maze is loaded by a plain name, not <{}>.", name);
        return std::nullopt;
    }
    // Read the file that was found, not a packaged maze of the same name: the editor opens what it saved.
    const std::filesystem::path path = FileOf(name);
    // Checked apart from reading so that a missing file gets its own message; a file that exists
    // can still fail to be read below.
    if (!files::IsFile(path)) {
        Log::Error("File <{}> not found.", name);
        return std::nullopt;
    }
    std::string text;
    try {
        text = files::Read(path);
    } catch (const files::FileError& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
    std::optional<Maze> maze = FromJson(text, name);
    // Only a maze that loaded whole is remembered, so a failed load leaves the earlier name in
    // place.
    if (maze) Use<Preferences>().SetString(kPreviousMazeKey, std::string(name));
    return maze;
}

}  // namespace mimsy
