#include <sys/resource.h>

#include <array>
#include <map>
#include <optional>

#include "HouseSteps.h"
#include "Measurements.h"
#include "app/scenes/SceneNames.h"

namespace bench {
namespace {

using engine::Format;

struct Crowd {
    /// The house is filled to this many items. It comes with more than 0, so 0 takes it as it comes.
    int items;
    /// The most that the 99th percentile of a frame's work may be, in milliseconds.
    std::optional<float> target;
};

constexpr std::array<Crowd, 4> kCrowds{{{0, 1}, {250, {}}, {1000, 2}, {5000, 4}}};
/// The time per item at the largest crowd is compared with that at this one.
constexpr int kPerItemFrom = 250;
/// A flat cost per item gives 1 or less; on an idle machine the medians move by up to 5 % from run to run.
constexpr float kPerItemTolerance = 1.05f;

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
    report.Note("longest, with the save of a drop", dragging.At(100), "ms");
}

void MeasureCrowd(Report& report) {
    Playthrough game(Playthrough::Drawing::None);
    game.Open(kFullestHouse);
    std::map<int, float> perItem;
    for (const Crowd& crowd : kCrowds) {
        FillHouse(game, crowd.items);
        const Dragging dragging(game);
        perItem[crowd.items] = dragging.At(50) / static_cast<float>(CountItems());
        if (!crowd.target) continue;
        report.Check(Format("A frame's work while dragging among {} items, 99th percentile", CountItems()),
                     dragging.At(99), *crowd.target, "ms");
    }
    // A frame that walks every item grows with them, and one that sorts them or misses the cache on each grows faster.
    const int most = kCrowds.back().items;
    report.Check(Format("Time per item at {} items over that at {}, median", most, kPerItemFrom),
                 perItem.at(most) / perItem.at(kPerItemFrom), kPerItemTolerance, "x");
    report.Note(Format("per item at {}", most), perItem.at(most) * 1000, "us");
}

}  // namespace bench
