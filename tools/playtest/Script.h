// The playtest command language: one command a line, answered by one line of JSON.
#pragma once

#include <string>
#include <string_view>

#include "playtest/Playtest.h"

namespace playtest {

/// `{"ok":true,...}` or `{"ok":false,"error":"..."}`, on one line.
std::string RunCommand(Playtest& game, std::string_view line);

}  // namespace playtest
