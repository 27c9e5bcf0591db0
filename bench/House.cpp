#include <sys/resource.h>

#include "HouseSteps.h"
#include "Measurements.h"
#include "app/scenes/SceneNames.h"

namespace bench {
namespace {

using engine::Format;

constexpr int kCrowd = 1000;
constexpr int kGrowth = 4;

float PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<float>(usage.ru_maxrss) / 1024;
}

/// Props and furniture are carried by different rules, so the slower of the two counts.
struct Dragging {
    explicit Dragging(Playthrough& game) {
        props = game.Time([&] { CarryThings(game); });
        ToggleDrawer(game);
        furniture = game.Time([&] { CarryThings(game); });
        ToggleDrawer(game);
    }

    float At(int percent) const { return std::max(Percentile(props, percent), Percentile(furniture, percent)); }

    Samples props;
    Samples furniture;
};

}  // namespace

void MeasureWindow(Report& report) {
    Playthrough game(Playthrough::Drawing::InWindow);
    for (const char* scene : {mimsy::scenes::kHub, mimsy::scenes::kTown, kFullestHouse}) game.Open(scene);
    const Samples looking = game.Time([&] { LookAround(game); });
    const Dragging dragging(game);

    report.Check(Format("Peak memory in the fullest house ({} items)", CountItems()), PeakMegabytes(), 200, "MB");
    report.Check("A whole frame at 1280x720, dragging, median", dragging.At(50), 12, "ms");
    report.Note("with the drawer shut", Median(dragging.props), "ms");
    report.Note("gliding through the rooms", Median(looking), "ms");
}

void MeasureDragging(Report& report) {
    Playthrough game(Playthrough::Drawing::None);
    game.Open(kFullestHouse);
    const Dragging dragging(game);

    report.Check("A frame's work while dragging, median", dragging.At(50), 1, "ms");
    report.Check("A frame's work while dragging, 99th percentile", dragging.At(99), 4, "ms");
    report.Note("longest, with the save of a drop", dragging.At(100), "ms");
}

void MeasureCrowd(Report& report) {
    Playthrough game(Playthrough::Drawing::None);
    game.Open(kFullestHouse);
    FillHouse(game, kCrowd / kGrowth);
    const Dragging few(game);
    FillHouse(game, kCrowd);
    const Dragging many(game);

    report.Check(Format("A frame's work while dragging among {} items, median", kCrowd), many.At(50), 4, "ms");
    report.Check(Format("Its growth from {} items", kCrowd / kGrowth), many.At(50) / few.At(50), kGrowth, "x");
    report.Note("99th percentile", many.At(99), "ms");
}

}  // namespace bench
