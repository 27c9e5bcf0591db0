#pragma once

/// The scenes that code asks for by name.
namespace mimsy::scenes {

inline constexpr const char* kTitle = "01 Title Screen Scene";
inline constexpr const char* kTown = "02 Main Menu Scene";
inline constexpr const char* kHub = "04 Arcade Games Scene";
inline constexpr const char* kMinigame = "05 Minigame Scene";
inline constexpr const char* kLanguage = "07 Language screen";
inline constexpr const char* kGameSelector = "GameSelectorTest";

}  // namespace mimsy::scenes
