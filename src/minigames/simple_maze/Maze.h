#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextAsset;
}

namespace mimsy {

/// One maze of square cells, as a layout file holds it. Row 0 is the bottom. A cell (x, y) has the horizontal wall
/// (x, y) below it and (x, y + 1) above it, and the vertical wall (x, y) on its left and (x + 1, y) on its right.
///
/// Mazes are authored in the maze editor, which keeps them in the data folder (SavePath) under plain names; the game
/// plays those that content holds as text assets.
struct Maze {
    int width = 0;
    int height = 0;
    /// Where the editor placed the ball and the finish, in cells. Play takes both from the scene.
    float startX = 0, startY = 0, endX = 0, endY = 0;
    /// width × (height + 1) entries, at x + y × width.
    std::vector<bool> horizontals;
    /// height × (width + 1) entries, at x + y × (width + 1).
    std::vector<bool> verticals;

    static void ListMembers(auto& member) {
        member("width", &Maze::width);
        member("height", &Maze::height);
        member("startX", &Maze::startX);
        member("startY", &Maze::startY);
        member("endX", &Maze::endX);
        member("endY", &Maze::endY);
        member("horizontals", &Maze::horizontals);
        member("verticals", &Maze::verticals);
    }

    Maze() = default;
    /// Every wall present: each cell closed.
    Maze(int width, int height);

    bool GetHorizontal(int x, int y) const;
    void SetHorizontal(int x, int y, bool value);
    bool GetVertical(int x, int y) const;
    void SetVertical(int x, int y, bool value);
    /// Whether the arrays have the lengths that the size needs; a file that does not is not played.
    bool IsWhole() const;

    std::string ToJson() const;
    /// Into SavePath, as `<name>.json`, replacing what was there. False, with an error logged, for a name that is not a
    /// plain file name (a separator, "..", a leading dot) or a disk that refuses.
    bool Save(std::string_view name) const;
    /// A maze of a content asset; nothing, with an error logged, for a text that is not a whole maze.
    static std::optional<Maze> Load(const engine::TextAsset& asset);
    /// The maze that the editor saved under this name, read from that very file. It becomes the "previous_maze" that
    /// the editor opens next time. Nothing, with an error logged, for a name that is not plain or a file that is
    /// missing or not a whole maze.
    static std::optional<Maze> Load(std::string_view name);
    /// Parses a layout file. Nothing, with an error logged, for a text that is not a whole maze.
    static std::optional<Maze> FromJson(std::string_view text, std::string_view source);

    /// The editor's folder: Resources/Maze in the data folder.
    static std::filesystem::path SavePath();
    /// Whether a name typed in the editor, or read back from the preferences, is safe to join to SavePath.
    static bool IsValidName(std::string_view name);
    /// The preference that keeps the name of the maze that the editor loaded last.
    static constexpr auto kPreviousMazeKey = "previous_maze";
};

}  // namespace mimsy
