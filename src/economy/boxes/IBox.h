// A listener of the four box slots: the storage tiles and the slot screen.
#pragma once

#include "engine/base/Signal.h"

namespace verdantOrb {

class IBox : public engine::Listener {
 public:
  /// Asked once per frame; true asks for the storage button's attention animation.
  virtual bool UpdateInfo() = 0;
  /// The slot was opened and is now empty.
  virtual void Open(int id) = 0;
  /// The slot changed: a box was added or its time moved.
  virtual void NewBox(int id) = 0;
};

}  // namespace verdantOrb
