// Measurements of memory, each in a process of its own so that nothing else it did counts: "peak" (the
// high-water mark of a game with every tab and the gun shown), "days" (resident memory before and after a
// hundred thousand days of the rules) and "scenes" (before and after fifty changes between the menu and the
// game). Each prints lines of a name and a number.
#pragma once

#include <string_view>

namespace bench {

/// The exit code of the process.
int RunMemoryMeasure(std::string_view name);

}  // namespace bench
