// Feeds arbitrary bytes to the reader of the player's record, which must refuse them with a FormatError or give a
// record that is saved, and read again, without a change.

#include <cstdlib>

#include "app/save/UserInfo.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/ObjectGraph.h"

using mimsy::UserInfo;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

/// Grows every tiny input into a whole save of a furnished house, so that no corpus needs to be kept.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity, unsigned) {
    constexpr std::size_t kSmallestStream = 18;
    static const std::string sample =
        engine::files::Read(std::filesystem::path(MIMSY_PROJECT_DIR) / "tests/app/save/fixtures/EarlierSave.binary");
    if (size >= kSmallestStream) return LLVMFuzzerMutate(data, size, capacity);
    return sample.copy(reinterpret_cast<char*>(data), capacity);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetRecording(true);
    std::shared_ptr<UserInfo> user;
    try {
        user = engine::ReadObjectGraph<UserInfo>({reinterpret_cast<const char*>(data), size});
    } catch (const engine::graph::FormatError&) {
        return 0;
    }
    // Into every room of every house, as a visit does.
    for (const auto& [building, house] : user->BuildingPersistency().HousePersistency) {
        if (!house) continue;
        for (int room = 0; room < mimsy::kRoomsPerHouse; ++room) {
            for (const auto& item : house->GetItemsByRoom(room)) item->ExtensionEntries();
            house->GetSurfaceDataByRoom(room);
        }
    }
    const std::string saved = engine::WriteObjectGraph(*user);
    if (engine::WriteObjectGraph(*engine::ReadObjectGraph<UserInfo>(saved)) != saved) std::abort();
    engine::Log::TakeRecorded();
    return 0;
}
