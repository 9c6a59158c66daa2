// A label is laid out again whenever it is given a text, so readouts hand it only a text that differs.
#pragma once

#include <string>

#include "engine/ui/Label.h"

namespace verdantOrb {

inline void ShowText(engine::Label& label, std::string text) {
  if (!label.Key().empty() || label.Text() != text) label.SetText(std::move(text));
}

}  // namespace verdantOrb
