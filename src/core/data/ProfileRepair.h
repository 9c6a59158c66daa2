// Brings a profile into the range the game can use, whatever file it came from.
#pragma once

#include "core/data/GameData.h"
#include "core/data/ProfileSources.h"

namespace verdantOrb {

/// Balances, counts and levels not below their least, the ammunition within its capacity, four box slots
/// in id order, dates and date texts the game can read, volumes from 0 to 1, and only the day before the
/// last kept.
void RepairProfile(GameData& profile);

/// Levels within the tables that they index; stacks of items that become alike are joined.
void ClampToTables(GameData& profile, const TableLimits& limits);

}  // namespace verdantOrb
