#include "BusyNeighbour.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace bench {
namespace {

/// Long enough for the scheduler to have spread its threads over the cores.
constexpr std::chrono::seconds kWarmUp{1};

unsigned ThreadCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 1 ? cores - 1 : 1;
}

}  // namespace

BusyNeighbour::BusyNeighbour()
    : _description(fmt::format("{} threads of mimsy-busy spinning on arithmetic, on {} cores", ThreadCount(),
                               std::thread::hardware_concurrency())),
      _process(OurProgram("mimsy-busy"), {std::to_string(ThreadCount())}, {}) {
    std::this_thread::sleep_for(kWarmUp);
}

}  // namespace bench
