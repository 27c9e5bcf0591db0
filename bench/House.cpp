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
    explicit Dragging(Session& session) {
        props = session.Time([&] { CarryThings(session); });
        ToggleDrawer(session);
        furniture = session.Time([&] { CarryThings(session); });
        ToggleDrawer(session);
    }

    float At(int percent) const { return std::max(Percentile(props, percent), Percentile(furniture, percent)); }

    Samples props;
    Samples furniture;
};

}  // namespace

void MeasureWindow(Report& report) {
    Session session(Session::Drawing::InWindow);
    for (const char* scene : {mimsy::scenes::kHub, mimsy::scenes::kTown, kFullestHouse}) session.Open(scene);
    const Samples looking = session.Time([&] { LookAround(session); });
    const Dragging dragging(session);

    report.Check(Format("Peak memory in the fullest house ({} items)", CountItems()), PeakMegabytes(), 200, "MB");
    report.Check("A whole frame at 1280x720, dragging, median", dragging.At(50), 12, "ms");
    report.Note("with the drawer shut", Median(dragging.props), "ms");
    report.Note("gliding through the rooms", Median(looking), "ms");
}

void MeasureDragging(Report& report) {
    Session session(Session::Drawing::None);
    session.Open(kFullestHouse);
    const Dragging dragging(session);

    report.Check("A frame's work while dragging, median", dragging.At(50), 1, "ms");
    report.Check("A frame's work while dragging, 99th percentile", dragging.At(99), 4, "ms");
    report.Note("longest, with the save of a drop", dragging.At(100), "ms");
}

void MeasureCrowd(Report& report) {
    Session session(Session::Drawing::None);
    session.Open(kFullestHouse);
    FillHouse(session, kCrowd / kGrowth);
    const Dragging few(session);
    FillHouse(session, kCrowd);
    const Dragging many(session);

    report.Check(Format("A frame's work while dragging among {} items, median", kCrowd), many.At(50), 4, "ms");
    report.Check(Format("Its growth from {} items", kCrowd / kGrowth), many.At(50) / few.At(50), kGrowth, "x");
    report.Note("99th percentile", many.At(99), "ms");
}

}  // namespace bench
