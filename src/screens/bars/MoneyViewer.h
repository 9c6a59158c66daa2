// The counting readout of money or crystals: it eases toward the balance and shows it in short form.
#pragma once

#include "core/data/DataListeners.h"
#include "core/helpers/SmoothChangers.h"
#include "core/numbers/BigNumber.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

enum class MoneyType { Default, Hard };

/// Held by value inside the screen that shows it; that screen calls UpdateMoney once a frame.
class MoneyViewer : public IMoneyListener {
 public:
  MoneyViewer(engine::Label* moneyText, MoneyType typeMoney) : moneyText(moneyText), typeMoney(typeMoney) {}
  MoneyViewer(const MoneyViewer&) = delete;
  MoneyViewer& operator=(const MoneyViewer&) = delete;

  /// Starts at the balance and listens to its changes.
  void Init();
  /// Rewrites the label only when the shown value stepped.
  void UpdateMoney();
  void OnMoneyChange(int64_t newMoney, int64_t oldMoney) override;
  void Release();

  engine::Label* MoneyText() const { return moneyText; }
  int64_t Shown() const { return smoothIntChanger.CurValue(); }

 private:
  void Write();

  engine::Label* moneyText;
  MoneyType typeMoney;
  SmoothInt64Changer smoothIntChanger;
  BigNumber bigNumber;
};

}  // namespace verdantOrb
