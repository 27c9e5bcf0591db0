#pragma once

#include "Playthrough.h"

/// What the measurements do in the house that is open.
namespace bench {

inline constexpr const char* kFullestHouse = "03.2 Mimsy House";
/// How many things `CarryThings` carries. Fewer make a run under callgrind shorter.
extern int thingsToCarry;

int CountItems();
/// Adds things of the kinds that the house has, evenly over its rooms, until it holds `count`.
void FillHouse(Playthrough& game, int count);
/// Glides from the first room to the garden and back.
void LookAround(Playthrough& game);
/// Opens the drawer, or closes it, and waits until it rests.
void ToggleDrawer(Playthrough& game);
/// Picks up things in view one after another, carries each round the room and puts it down. They are pieces of
/// furniture while the drawer is open, and otherwise props.
void CarryThings(Playthrough& game);

}  // namespace bench
