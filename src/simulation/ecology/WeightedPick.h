// The weighted pick: weights scaled to a total of 100 in row order, cumulative bounds, and the first row
// whose bound reaches a random fraction × 100 wins, else the last row.
#pragma once

#include <cstddef>
#include <vector>

namespace verdantOrb {

/// Rows have `originalChance` (the weight, replaced by its percentage) and `chanceOffset`. Returns the
/// index of the winner; the rows must not be empty.
template <class Row>
std::size_t PickWeighted(std::vector<Row>& rows, float fraction) {
  float sum = 0;
  for (const Row& row : rows) sum += row.originalChance;
  float offset = 0;
  for (Row& row : rows) {
    row.originalChance = 100 / sum * row.originalChance;
    row.chanceOffset = offset + row.originalChance;
    offset = row.chanceOffset;
  }
  const float bound = fraction * 100;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (bound <= rows[i].chanceOffset) return i;
  }
  return rows.size() - 1;
}

}  // namespace verdantOrb
