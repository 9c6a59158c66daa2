#include "core/screens/Overlay.h"

#include <algorithm>
#include <vector>

namespace verdantOrb {
namespace {

/// Those up, in the order they opened.
std::vector<Overlay*>& Opened() {
  static std::vector<Overlay*> opened;
  return opened;
}

}  // namespace

Overlay::Overlay(Action onBack, bool isStoppingTime) : onBack(std::move(onBack)) {
  if (isStoppingTime) timeStop.emplace(PopupPause::Kind::Time);
}

Overlay::~Overlay() { Close(); }

void Overlay::Open() {
  if (isOpen) return;
  isOpen = true;
  Opened().push_back(this);
  if (timeStop) timeStop->Hold();
}

void Overlay::Close() {
  if (!isOpen) return;
  isOpen = false;
  std::erase(Opened(), this);
  if (timeStop) timeStop->Release();
}

Overlay* Overlay::Top() { return Opened().empty() ? nullptr : Opened().back(); }

void Overlay::Back() const {
  // A copy, since closing may replace it.
  if (const Action back = onBack) back();
}

}  // namespace verdantOrb
