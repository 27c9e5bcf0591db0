/*
 * Turns a Maze, a grid of wall flags with a start and an end, into wall objects, and lets an
 * editor run change it with the pointer. Builds take one path: the maze member is replaced, then
 * Rebuild drops the old parent object and CreateMazeObjects lays the walls through SetLine. In the
 * editor OnUpdate hands the pointer to EditAt, which toggles walls or moves the start and the end.
 * Those edits go straight into the same maze member, which is what Save writes.
 */
#include "minigames/simple_maze/MazeCreator.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/RunOptions.h"
#include "engine/input/Input.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/TextInput.h"
#include "minigames/simple_maze/MazeLine.h"
#include "minigames/simple_maze/SimpleMazeControl.h"

namespace mimsy {

using namespace engine;

ENGINE_REGISTER(MazeCreator);

namespace {
/// Lying walls stand a little before upright ones, so that where they cross the same one is always on top.
constexpr float kHorizontalDepth = 0.001f;
constexpr float kVerticalDepth = 0.0001f;
}  // namespace

// The unary plus turns a lambda without captures into a plain function pointer. CreateMaze is
// wrapped to drop its result, and SetTool to fix its argument.
void MazeCreator::Describe(Schema<MazeCreator>& schema) {
    schema.Extends<Component>()
        .Field("editing", &MazeCreator::editing)
        .Field("width", &MazeCreator::width)
        .Field("height", &MazeCreator::height)
        .Field("distance", &MazeCreator::distance)
        .Required("linePrefab", &MazeCreator::linePrefab)
        .Field("filenameInput", &MazeCreator::filenameInput)
        .Required("mazeAnchor", &MazeCreator::mazeAnchor)
        .Field("player", &MazeCreator::player)
        .Field("end", &MazeCreator::end)
        .Field("editorCanvas", &MazeCreator::editorCanvas)
        .Field("assetLoaded", &MazeCreator::assetLoaded)
        .Field("SimpleMazeControl", &MazeCreator::SimpleMazeControl_)
        .Operation(
            "CreateMaze", +[](MazeCreator& creator) { creator.CreateMaze(); })
        .Operation("CreateEmptyMaze", &MazeCreator::CreateEmptyMaze)
        .Operation("Load", &MazeCreator::Load)
        .Operation("Save", &MazeCreator::Save)
        .Operation("OpenFolder", &MazeCreator::OpenFolder)
        .Operation(
            "DrawWalls", +[](MazeCreator& creator) { creator.SetTool(Tool::Walls); })
        .Operation(
            "PlaceStart", +[](MazeCreator& creator) { creator.SetTool(Tool::Start); })
        .Operation("PlaceEnd", +[](MazeCreator& creator) { creator.SetTool(Tool::End); });
}

bool MazeCreator::IsEditing() const { return editing && IsEditor(); }

// Outside the editor nothing is built here: the walls wait for a call such as CreateMaze or
// LoadMaze.
void MazeCreator::OnCreate() {
    if (editing && !IsEditor()) Log::Warning("The maze editor opens only in a run with the editor switch.");
    if (IsEditing()) {
        OpenEditor();
    } else if (editorCanvas) {
        editorCanvas->SetActive(false);
    }
}

void MazeCreator::OpenEditor() {
    if (editorCanvas) editorCanvas->SetActive(true);
    // The name comes back from the preferences, where anything may have been written: it must be as plain as a
    // typed one before it goes near a path.
    const std::string previous = Use<Preferences>().GetString(Maze::kPreviousMazeKey);
    if (!previous.empty() && Maze::IsValidName(previous) && filenameInput) {
        // The name has to be in the input first, because CreateMaze reads it back from there.
        filenameInput->SetText(previous);
        CreateMaze();
    } else {
        if (!previous.empty()) Log::Warning("The previous maze <{}> is not a plain name, and is not opened.", previous);
        CreateEmptyMaze();
    }
}

// The result refers to the maze member, so a later build or edit changes what the caller sees
// through it.
const Maze& MazeCreator::CreateMaze() {
    std::optional<Maze> read;
    // While editing, the typed name wins over assetLoaded, even when the call comes from LoadMaze.
    if (IsEditing()) {
        read = Maze::Load(filenameInput ? filenameInput->GetText() : std::string());
    } else if (assetLoaded) {
        read = Maze::Load(*assetLoaded);
    } else {
        Log::Error("The maze creator has no maze to build.");
    }
    // A failed read becomes a default Maze and is still rebuilt, so that the walls of the previous
    // maze do not stay behind.
    maze = read ? std::move(*read) : Maze();
    Rebuild();
    return maze;
}

void MazeCreator::CreateEmptyMaze() {
    maze = Maze(width, height);
    Rebuild();
}

const Maze& MazeCreator::LoadMaze(Ref<TextAsset> asset) {
    assetLoaded = std::move(asset);
    return CreateMaze();
}

// Builds from the maze member, which must be set before the call.
void MazeCreator::Rebuild() {
    if (mazeParent) mazeParent->Destroy();
    mazeParent = Object::Create("Maze", mazeAnchor);
    mazeParent->SetLocalPosition(Vec3(0, 0, 0));
    mazeParent->SetLocalScale(1);
    // The remembered wall belonged to the old parent, and must not hold back a toggle in the new
    // maze.
    _lastToggled = {};
    CreateMazeObjects(maze);
}

// Adds walls under mazeParent without clearing earlier ones, which is left to Rebuild. Lying walls
// take rows 0 to h and upright ones columns 0 to w, so a 6 by 4 maze gets 30 lying and 28 upright
// walls.
void MazeCreator::CreateMazeObjects(const Maze& built) {
    const int w = built.width;
    const int h = built.height;
    // The half is a whole number, so an odd width of 5 gives 2. UpdateStartPosition and
    // UpdateEndPosition add the same half back, and must change together with this.
    const float halfW = static_cast<float>(w / 2);
    const float halfH = static_cast<float>(h / 2);
    const float d = distance;
    for (int c = 0; c < w; ++c) {
        const float column = static_cast<float>(c);
        for (int r = 0; r < h; ++r) {
            const float row = static_cast<float>(r);
            // With width 6, height 4 and distance 1, cell (0, 0) has its lower wall centred on
            // (-2, -2) and its left wall on (-2.5, -1.5).
            SetLine(built, column + 1 - halfW, row - halfH, kHorizontalDepth, c, r, false);
            SetLine(built, d * 0.5f + column - halfW, d * 0.5f + row - halfH, kVerticalDepth, c, r, true);
            // The right border has one wall a row and belongs to no cell's left side, so it is
            // laid once, during the first column.
            if (c == 0) {
                SetLine(built, d * 0.5f + static_cast<float>(w) - halfW, d * 0.5f + row - halfH, kVerticalDepth, w, r,
                        true);
            }
        }
        SetLine(built, column + 1 - halfW, static_cast<float>(h) - halfH, kHorizontalDepth, c, h, false);
    }
}

// The indices i and j address the maze's upright or lying array according to isVertical, and the
// wall keeps them to write its toggles back to the same entry.
Ref<MazeLine> MazeCreator::SetLine(const Maze& built, float x, float y, float z, int i, int j, bool isVertical) {
    const Ref<MazeLine> line = Instantiate(linePrefab, mazeParent);
    Object& object = line->GetObject();
    object.SetLocalPosition(Vec3(x, y, z));
    object.SetLocalAngle(isVertical ? 0.0f : 90.0f);
    object.SetName(Format("{}Wall {} {}", isVertical ? "Upright" : "Lying", i, j));
    const bool present = isVertical ? built.GetVertical(i, j) : built.GetHorizontal(i, j);
    line->SetReferences(*this, i, j, isVertical, present);
    return line;
}

void MazeCreator::SetControl(SimpleMazeControl& control) { SimpleMazeControl_ = &control; }

std::vector<Ref<MazeLine>> MazeCreator::Lines() const {
    return mazeParent ? mazeParent->GetComponentsInDescendants<MazeLine>() : std::vector<Ref<MazeLine>>();
}

void MazeCreator::Load() {
    // Outside the editor there is no typed name: the asset in play is built again.
    CreateMaze();
}

void MazeCreator::Save() {
    if (!IsEditing()) return;
    const std::string name = filenameInput ? filenameInput->GetText() : std::string();
    // The name is remembered only after a successful save, so the next editor run does not reopen
    // one that failed.
    if (maze.Save(name)) Use<Preferences>().SetString(Maze::kPreviousMazeKey, name);
}

void MazeCreator::OpenFolder() {
    if (!IsEditing()) return;
    files::CreateFolder(Maze::SavePath());
    Log::Info("Mazes are saved in {}", Maze::SavePath().string());
}

Vec2 MazeCreator::InMaze(Vec2 point) const { return mazeParent ? mazeParent->PointToLocal(point) : point; }

// Stores the start in grid units. In a 6 by 4 maze a press at local (-2, -1.5) is stored as (1,
// 0).
void MazeCreator::UpdateStartPosition(Vec2 point) {
    const Vec2 local = InMaze(point);
    maze.startX = local.x + static_cast<float>(maze.width / 2);
    maze.startY = local.y + static_cast<float>(maze.height / 2) - 0.5f;
    if (player && mazeParent) player->SetPosition(mazeParent->PointToWorld(local));
}

void MazeCreator::UpdateEndPosition(Vec2 point) {
    const Vec2 local = InMaze(point);
    maze.endX = local.x + static_cast<float>(maze.width / 2);
    maze.endY = local.y + static_cast<float>(maze.height / 2) - 0.5f;
    // The object stands half a unit above the pressed point, while the stored end is taken from
    // the point itself.
    if (end && mazeParent) end->SetPosition(mazeParent->PointToWorld(local + Vec2(0, 0.5f)));
}

void MazeCreator::OnUpdate() {
    if (!IsEditing()) return;
    if (!Input::PointerHeld() || Input::IsOverUi()) {
        // Lifting the finger or moving onto the interface forgets the wall, so that the next
        // stroke can toggle it again.
        _lastToggled = {};
        return;
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    EditAt(camera->ScreenToWorld(Input::PointerPosition()), Input::PointerPressed());
}

// The start and the end move only on the frame of the press, while walls also react as the held
// finger is drawn along.
void MazeCreator::EditAt(Vec2 point, bool justPressed) {
    if (_tool == Tool::Start) {
        if (justPressed) UpdateStartPosition(point);
        return;
    }
    if (_tool == Tool::End) {
        if (justPressed) UpdateEndPosition(point);
        return;
    }
    Ref<MazeLine> over;
    for (const Ref<Collider>& collider : physics::AtPoint(point)) {
        const Ref<MazeLine> line = collider->GetObject().GetComponent<MazeLine>();
        // Colliders that are not walls of the current maze are passed over. Where walls cross, the
        // last one found is taken.
        if (line && line->GetObject().IsWithin(*mazeParent)) over = line;
    }
    // Between walls the last one stays remembered, so returning to it in the same stroke does not
    // toggle it back.
    if (!over || over == _lastToggled) return;
    _lastToggled = over;
    Log::Info("Mouse over: ({} , {}) {}", over->X(), over->Y(), over->Vertical() ? "vertical" : "horizontal");
    over->ToggleLine();
}

}  // namespace mimsy
