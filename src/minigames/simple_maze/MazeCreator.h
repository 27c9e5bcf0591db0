#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "minigames/simple_maze/Maze.h"

namespace engine {
class TextAsset;
class TextInput;
}  // namespace engine

namespace mimsy {

class MazeLine;
class SimpleMazeControl;

/// Builds a maze's walls under `mazeAnchor`: a copy of `linePrefab` (a wall one unit long, upright, its pivot at its
/// centre) on every line of the grid, one unit a cell, with row 0 at the bottom. `distance` 1 puts the upright walls
/// where the lying ones end, closing every cell.
///
/// With `editing` set, and only in a run with the editor switch, it is also the maze editor: its interface shows, a
/// finger drawn across walls opens or closes them, and the editor's buttons place the start and the finish and save
/// the maze under a name in the data folder (Maze::SavePath), from where content takes it.
class MazeCreator : public engine::Component {
public:
    static void Describe(engine::Schema<MazeCreator>& schema);

    /// The maze of `assetLoaded`, or in the editor the one saved under the typed name, built afresh. A maze that cannot
    /// be read builds no walls.
    const Maze& CreateMaze();
    /// A new maze of `width` × `height` with every wall present, built afresh.
    void CreateEmptyMaze();
    void CreateMazeObjects(const Maze& maze);
    engine::Ref<MazeLine> SetLine(const Maze& maze, float x, float y, float z, int i, int j, bool isVertical);
    /// Builds the maze of this asset.
    const Maze& LoadMaze(engine::Ref<engine::TextAsset> asset);

    /// The editor's buttons.
    void Load();
    void Save();
    void OpenFolder();
    /// What a press on the maze does in the editor: open and close walls, or place the start or the finish there.
    enum class Tool { Walls, Start, End };
    void SetTool(Tool tool) { _tool = tool; }
    /// A point in the world, as the editor's pointer gives it.
    void UpdateStartPosition(engine::Vec2 point);
    void UpdateEndPosition(engine::Vec2 point);

    /// The editor is open: `editing` is set and the run has the editor switch.
    bool IsEditing() const;
    const Maze& GetMaze() const { return maze; }
    Maze& EditedMaze() { return maze; }
    void SetAssetLoaded(engine::Ref<engine::TextAsset> asset) { assetLoaded = std::move(asset); }
    engine::Ref<engine::Object> MazeParent() const { return mazeParent; }
    std::vector<engine::Ref<MazeLine>> Lines() const;
    engine::Ref<engine::Object> Player() const { return player; }
    engine::Ref<engine::Object> End() const { return end; }
    void SetControl(SimpleMazeControl& control);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OpenEditor();
    void Rebuild();
    void EditAt(engine::Vec2 point, bool justPressed);
    /// A point of the world in the built maze's own units.
    engine::Vec2 InMaze(engine::Vec2 point) const;

    bool editing = false;
    int width = 6;
    int height = 4;
    float distance = 1;
    engine::Ref<MazeLine> linePrefab;
    engine::Ref<engine::TextInput> filenameInput;
    engine::Ref<engine::Object> mazeAnchor;
    engine::Ref<engine::Object> mazeParent;
    engine::Ref<engine::Object> player;
    engine::Ref<engine::Object> end;
    engine::Ref<engine::Object> editorCanvas;
    Maze maze;
    engine::Ref<engine::TextAsset> assetLoaded;
    engine::Ref<SimpleMazeControl> SimpleMazeControl_;

    Tool _tool = Tool::Walls;
    /// The wall that the finger is over, so that a wall is toggled once as the finger enters it.
    engine::Ref<MazeLine> _lastToggled;
};

}  // namespace mimsy
