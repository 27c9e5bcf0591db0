#pragma once

// The names by which code and tip assets meet. Discoveries are in players' preferences, so never change one.

namespace mimsy::discovery {

inline constexpr const char* kOpenedInventory = "PlayerOpenedInventory";
inline constexpr const char* kCreatedItem = "PlayerCreatedItem";
inline constexpr const char* kOpenedCharacterUI = "PlayerOpenedCharacterUI";
inline constexpr const char* kPutCharacter = "PlayerPutCharacter";

}  // namespace mimsy::discovery

namespace mimsy::tip_context {

inline constexpr const char* kInventoryOpen = "InventoryOpen";
inline constexpr const char* kCharacterInventoryOpen = "CharcterInventoryOpen";

}  // namespace mimsy::tip_context
