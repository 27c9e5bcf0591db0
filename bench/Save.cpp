/*
 * Times writing and reading a save in memory, and putting it on the disk, and checks two of these
 * against targets. A record is filled with made-up items outside the timing; the action under test
 * is then repeated and its median reported. The bytes left by the last timed write are what the
 * disk and the smaller read use, so the writing has to come first.
 */
#include <chrono>

#include "Measurements.h"
#include "ScratchFolder.h"
#include "app/save/UserInfo.h"
#include "engine/core/Log.h"
#include "engine/platform/Guid.h"
#include "engine/storage/Files.h"
#include "engine/storage/ObjectGraph.h"

namespace bench {
namespace {

using namespace mimsy;

constexpr int kWritten = 1000;
constexpr int kRead = 5000;
// Odd, so the median is a real middle, with 50 times on either side.
constexpr int kRepeats = 101;

/// A house in which every fourth item has stored something of its own.
UserInfo FullRecord(int items) {
    UserInfo record(engine::ForLoading{});
    HousePersistencyData& house = record.BuildingPersistency().AddHouse(BuildingID::HOME);
    for (int index = 0; index < items; ++index) {
        PlacedItemData item{
            .ItemID = "kitchen-cupboard", .ItemGUID = engine::NewGuid(), .ParentGUID = engine::NewGuid()};
        // That makes 250 of 1,000 items.
        if (index % 4 == 0) item.AddExtension({"ITEMSTORAGEHANDLER_PERSISTENCY_EXTENSION", std::string(160, 'j')});
        house.SavePlacedItem(index % kRoomsPerHouse, std::make_shared<PlacedItemData>(item), false);
    }
    return record;
}

/// A count as the targets write it: 5,000.
std::string Counted(int count) {
    // The remainder keeps its zeros: 5000 gives 5 and 000, where a plain number would give 5,0.
    return count < 1000 ? engine::Format("{}", count) : engine::Format("{},{:03}", count / 1000, count % 1000);
}

float MedianTime(const auto& action) {
    using Clock = std::chrono::steady_clock;
    Samples times;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
        const auto start = Clock::now();
        action();
        times.push_back(std::chrono::duration<float, std::milli>(Clock::now() - start).count());
    }
    return Median(times);
}

}  // namespace

void MeasureSave(Report& report) {
    const UserInfo record = FullRecord(kWritten);
    const ScratchFolder folder;
    std::string bytes;
    report.Check(engine::Format("Writing a save of {} items, without the disk", Counted(kWritten)),
                 MedianTime([&] { bytes = engine::WriteObjectGraph(record); }), 2, "ms");
    report.Note("putting it on the disk", MedianTime([&] { engine::files::Replace(folder.Path() + "/save", bytes); }),
                "ms");
    // What is returned is dropped within the action, so freeing it is timed too.
    report.Note("reading it", MedianTime([&] { engine::ReadObjectGraph<UserInfo>(bytes); }), "ms");
    const std::string big = engine::WriteObjectGraph(FullRecord(kRead));
    report.Check(engine::Format("Reading a save of {} items", Counted(kRead)),
                 MedianTime([&] { engine::ReadObjectGraph<UserInfo>(big); }), 10, "ms");
}

}  // namespace bench
