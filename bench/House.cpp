#include <sys/resource.h>

#include <array>

#include "HouseSteps.h"
#include "Measurements.h"
#include "app/scenes/SceneNames.h"

namespace bench {
namespace {

using engine::Format;

/// The house as it comes, and then filled to each of these.
constexpr std::array kCrowds{250, 1000, 5000};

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
    report.Check("A frame's work while dragging, 99th percentile", dragging.At(99), 1, "ms");
    report.Note("longest, with the save of a drop", dragging.At(100), "ms");
}

void MeasureCrowd(Report& report) {
    Playthrough game(Playthrough::Drawing::None);
    game.Open(kFullestHouse);
    std::vector<float> perItem;
    for (const int crowd : kCrowds) {
        FillHouse(game, crowd);
        const Dragging dragging(game);
        perItem.push_back(dragging.At(50) / static_cast<float>(crowd));
        if (crowd == 250) continue;
        const float target = crowd == 1000 ? 2 : 4;
        report.Check(Format("A frame's work while dragging among {} items, 99th percentile", crowd), dragging.At(99),
                     target, "ms");
        report.Note("median", dragging.At(50), "ms");
    }
    // A frame that walks every item grows with them, and one that misses the cache on each walk grows faster.
    report.Check(Format("Time per item at {} items against at {}", kCrowds.back(), kCrowds.front()),
                 perItem.back() / perItem.front(), 1, "x");
    report.Note(Format("per item at {}", kCrowds.back()), perItem.back() * 1000, "us");
}

}  // namespace bench
