/*
 * Measures what the game costs while nobody touches it: processor cores, the share of the screen
 * redrawn and the pictures shown a second. One run of the game goes from the title through a few
 * scenes to the separate games, and the same steps are taken on each chosen screen. Figures are
 * reported screen by screen, and collected so that the worst and the median can follow at the end.
 */
#include <algorithm>

#include "HouseSteps.h"
#include "Measurements.h"
#include "app/scenes/SceneNames.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Stage.h"

namespace bench {
namespace {

namespace scenes = mimsy::scenes;

/// Long enough for a screen's opening to end.
constexpr std::chrono::seconds kSettle{3};
/// Long enough for the renderer's threads to show, short enough for a dozen screens.
constexpr std::chrono::seconds kRest{5};
/// A tablet's battery is spent at rest: the target is half a core, and a tenth is the aim.
constexpr float kMostCores = 0.5f;

/// The busiest screen, and what the others cost.
struct Worst {
    void Add(float cores, const std::string& place) {
        // Starting at -1, the first place is taken even at a figure of 0; a tie keeps the earlier
        // place.
        if (cores > value) value = cores, where = place;
        all.push_back(cores);
    }

    float value = -1;
    std::string where;
    Samples all;
};

bool IsChosen(const std::string& place) {
    return restingPlaces.empty() || std::ranges::any_of(restingPlaces, [&](const std::string& part) {
               return place.find(part) != std::string::npos;
           });
}

}  // namespace

std::vector<std::string> restingPlaces;

void MeasureRest(Report& report) {
    Playthrough game(Playthrough::Drawing::InWindow);
    Worst cores, redrawn, pictures;
    const auto rest = [&](const std::string& place) {
        if (!IsChosen(place)) return;
        // The result is dropped: this wait lets the opening end, and the two counters are then
        // emptied so that they cover the same kRest as the cores.
        game.CoresAtRest(kSettle);
        engine::Use<engine::Stage>().TakeRedrawnPixels();
        engine::Use<engine::Stage>().TakePictures();
        cores.Add(game.CoresAtRest(kRest), place);
        const engine::Vec2i screen = engine::Screen::Pixels();
        const double frames = static_cast<double>(kRest.count()) / engine::Time::kFrame;
        const auto pixels = static_cast<double>(engine::Use<engine::Stage>().TakeRedrawnPixels());
        // A whole screen in every frame gives 100; half of it in every second frame gives 25.
        redrawn.Add(static_cast<float>(100 * pixels / (frames * screen.x * screen.y)), place);
        report.Check(engine::Format("{}: cores, share of the screen drawn", place), cores.all.back(), kMostCores,
                     "core");
        report.Note("", redrawn.all.back(), "%");
        pictures.Add(static_cast<float>(engine::Use<engine::Stage>().TakePictures()) / kRest.count(), place);
        report.Note("  pictures shown a second", pictures.all.back(), "");
    };
    rest(scenes::kTitle);
    for (const char* scene : {scenes::kHub, scenes::kTown, kFullestHouse}) {
        // Asked before opening, which spares the run a scene that rest would skip anyway.
        if (!IsChosen(scene)) continue;
        game.Open(scene);
        rest(scene);
    }
    for (const std::string& name : game.Player().Games()) {
        if (!IsChosen(name)) continue;
        game.Play(name);
        rest(name);
    }
    // Without this, the check below would pass with the starting value of -1.
    if (cores.all.empty()) throw std::runtime_error("No screen is called so");
    report.Check(engine::Format("CPU at rest in a window, busiest screen ({})", cores.where), cores.value, kMostCores,
                 "core");
    report.Note("median of the screens", Median(cores.all), "core");
    report.Note(engine::Format("Share of the screen drawn in a frame at rest, most ({})", redrawn.where), redrawn.value,
                "%");
    report.Note("median of the screens", Median(redrawn.all), "%");
    report.Note("Pictures shown a second at rest, median of the screens", Median(pictures.all), "");
}

}  // namespace bench
