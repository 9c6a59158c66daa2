/*
 * Builds the box slots of a profile, numbered from 0, with a gold box already waiting in the
 * first.
 */
#include "core/data/PlayerData.h"

namespace verdantOrb {

std::vector<Live<BoxData>> NewBoxSlots() {
  std::vector<Live<BoxData>> slots;
  for (int id = 0; id < PlayerData::kBoxSlots; ++id) slots.push_back(MakeLive<BoxData>(id));
  // Needs at least one slot, since front() on an empty list is undefined.
  slots.front()->UpdateBox(TypeBoxEnum::Gold, SavedDateFromNow(PlayerData::kFirstBoxSeconds),
                           PlayerData::kFirstBoxSeconds);
  return slots;
}

}  // namespace verdantOrb
