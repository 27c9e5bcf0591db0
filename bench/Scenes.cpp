#include "HouseSteps.h"
#include "Measurements.h"
#include "app/scenes/SceneNames.h"
#include "drive/Masher.h"

namespace bench {
namespace {

using engine::Format;
namespace scenes = mimsy::scenes;

/// Long enough to get a game past its start button and its countdown.
constexpr int kFramesOfPlay = 600;
constexpr std::string_view kHousePrefix = "03.";

/// The highest of a figure, and where it was met.
struct Worst {
    void Add(float figure, const std::string& place) {
        if (figure > value) *this = {figure, place};
    }

    float value = 0;
    std::string where;
};

/// Goes through every scene that a child can reach, in one run of the game.
class Tour {
public:
    void VisitMenus() {
        change.Add(Longest(_run.FramesToTitle()), scenes::kTitle);
        for (const char* scene : {scenes::kLanguage, scenes::kHub, scenes::kTown, scenes::kTitle}) Visit(scene);
    }

    /// The first visit furnishes a house from its scene, and the second from the save.
    void VisitHouse(const std::string& house) {
        Visit(house);
        Visit(scenes::kTown);
        Visit(house);
        items.Add(static_cast<float>(CountItems()), house);
        LookAround(_run);
        drawer.Add(Longest(_run.Time([&] { ToggleDrawer(_run); })), house);
        CountDrawCalls(house);
    }

    void VisitGames() {
        for (const std::string& game : _run.Player().Games()) {
            change.Add(Longest(_run.Time([&] { _run.Play(game); })), game);
            drive::Masher(_run.Player(), 1).Play(kFramesOfPlay);
            CountDrawCalls(game);
        }
    }

    Worst change, drawer, drawCalls, items;

private:
    void Visit(const std::string& scene) {
        change.Add(Longest(_run.Time([&] { _run.Open(scene); })), scene);
        CountDrawCalls(scene);
    }

    void CountDrawCalls(const std::string& place) {
        drawCalls.Add(static_cast<float>(_run.TakeMostDrawCalls()), place);
    }

    Playthrough _run{Playthrough::Drawing::InWindow};
};

}  // namespace

void MeasureScenes(Report& report) {
    Tour tour;
    tour.VisitMenus();
    for (const std::string& scene : engine::Scenes::AllNames()) {
        if (scene.starts_with(kHousePrefix)) tour.VisitHouse(scene);
    }
    tour.VisitGames();
    if (tour.items.where != kFullestHouse) throw std::runtime_error("The fullest house is now " + tour.items.where);

    report.Check(Format("Most draw calls ({})", tour.drawCalls.where), tour.drawCalls.value, 60, "");
    report.Check(Format("Longest frame of a scene change (to {})", tour.change.where), tour.change.value, 50, "ms");
    report.Check(Format("Longest frame on opening the drawer ({})", tour.drawer.where), tour.drawer.value, 50, "ms");
}

}  // namespace bench
