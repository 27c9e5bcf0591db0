/*
 * Times writing and reading a save of 1,000 items with Google Benchmark, which picks the number of
 * rounds itself. Both build their record before the loop, so neither the items nor, for reading,
 * the encoding is counted.
 */
#include <benchmark/benchmark.h>

#include "app/save/UserInfo.h"
#include "engine/platform/Guid.h"
#include "engine/storage/ObjectGraph.h"

namespace mimsy {
namespace {

/// A house in which every fourth item has stored something of its own.
UserInfo RecordWithItems(std::int64_t count) {
    UserInfo record(engine::ForLoading{});
    HousePersistencyData& house = record.BuildingPersistency().AddHouse(BuildingID::HOME);
    for (int index = 0; index < count; ++index) {
        PlacedItemData item{
            .ItemID = "kitchen-cupboard", .ItemGUID = engine::NewGuid(), .ParentGUID = engine::NewGuid()};
        if (index % 4 == 0) item.AddExtension({"ITEMSTORAGEHANDLER_PERSISTENCY_EXTENSION", std::string(160, 'j')});
        // Items go round the rooms in turn, so the rooms differ by one item at most.
        house.SavePlacedItem(index % kRoomsPerHouse, std::make_shared<PlacedItemData>(item), false);
    }
    return record;
}

void WriteSave(benchmark::State& state) {
    const UserInfo record = RecordWithItems(state.range());
    // Without DoNotOptimize the compiler could drop work whose result is not used.
    for (auto _ : state) benchmark::DoNotOptimize(engine::WriteObjectGraph(record));
}
BENCHMARK(WriteSave)->Arg(1000)->Unit(benchmark::kMillisecond);

void ReadSave(benchmark::State& state) {
    const std::string bytes = engine::WriteObjectGraph(RecordWithItems(state.range()));
    for (auto _ : state) benchmark::DoNotOptimize(engine::ReadObjectGraph<UserInfo>(bytes));
}
BENCHMARK(ReadSave)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mimsy
