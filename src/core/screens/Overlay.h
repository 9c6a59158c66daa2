// Something drawn over every screen of the scene: an ad card, the fake ad, a video, the rate-us window. While
// one is up the back key is its own and nothing beneath hears it; an ad also holds the game's time still.
#pragma once

#include <optional>

#include "core/Common.h"
#include "core/screens/PopupPause.h"

namespace verdantOrb {

class Overlay {
 public:
  /// `onBack` is what the back key does while it is up (closing it); nothing when empty. `isStoppingTime`:
  /// the time stands still while it is up (not for a window that fades in on the game's clock).
  explicit Overlay(Action onBack = {}, bool isStoppingTime = true);
  Overlay(const Overlay&) = delete;
  Overlay& operator=(const Overlay&) = delete;
  /// Going while up, it closes.
  ~Overlay();

  /// Once per showing, however often it is called while up.
  void Open();
  void Close();
  bool IsOpen() const { return isOpen; }

  /// The last opened of those up, which the back key goes to; null when none is up.
  static Overlay* Top();
  /// The back key, while this is the top one.
  void Back() const;

 private:
  Action onBack;
  std::optional<PopupPause> timeStop;
  bool isOpen = false;
};

}  // namespace verdantOrb
