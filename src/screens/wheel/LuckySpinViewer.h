// The wheel screen's counter of free spins: it eases toward the balance and shows it in short form.
#pragma once

#include "core/data/DataListeners.h"
#include "core/helpers/SmoothChangers.h"
#include "core/numbers/BigNumber.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

/// Held by value inside the wheel screen, which calls UpdateLuckySpin once a frame.
class LuckySpinViewer : public ILuckySpinListener {
 public:
  explicit LuckySpinViewer(engine::Label* luckSpinText) : luckSpinText(luckSpinText) {}
  LuckySpinViewer(const LuckySpinViewer&) = delete;
  LuckySpinViewer& operator=(const LuckySpinViewer&) = delete;

  void Init();
  void UpdateLuckySpin();
  void OnLuckySpinChange(int newLuckySpin, int oldLuckySpin) override;
  void Release();

  engine::Label* LuckSpinText() const { return luckSpinText; }

 private:
  void Write();

  engine::Label* luckSpinText;
  SmoothInt64Changer smoothIntChanger;
  BigNumber bigNumber;
};

}  // namespace verdantOrb
