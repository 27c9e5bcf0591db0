// Feeds arbitrary bytes to the save reader, which must refuse them with a FormatError or give a sound graph.

#include <cstdlib>

#include "engine/storage/SampleRecords.h"

using engine::samples::Chest;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

/// Grows every tiny input into a whole save, so that no corpus needs to be kept.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity, unsigned) {
    constexpr std::size_t kSmallestStream = 18;
    static const std::string sample = engine::WriteObjectGraph(engine::samples::FullChest());
    if (size >= kSmallestStream) return LLVMFuzzerMutate(data, size, capacity);
    return sample.copy(reinterpret_cast<char*>(data), capacity);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<Chest> chest;
    try {
        chest = engine::ReadObjectGraph<Chest>({reinterpret_cast<const char*>(data), size});
    } catch (const engine::graph::FormatError&) {
        return 0;
    }
    // What was accepted must be saved, and read again, without a change.
    const std::string saved = engine::WriteObjectGraph(*chest);
    if (engine::WriteObjectGraph(*engine::ReadObjectGraph<Chest>(saved)) != saved) std::abort();
    return 0;
}
