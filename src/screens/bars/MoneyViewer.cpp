/*
 * Keeps a label counting toward one of two balances. A balance change only moves the target, and
 * the per-frame UpdateMoney steps the shown value and writes it. Init has to come first, and
 * Release ends the listening.
 */
#include "screens/bars/MoneyViewer.h"

#include "core/data/DataManager.h"
#include "screens/bars/ShownText.h"

namespace verdantOrb {

void MoneyViewer::Init() {
  DataManager& store = DataManager::Instance();
  // Seeded before listening, so the label opens at the balance instead of counting up to it.
  smoothIntChanger.Init(typeMoney == MoneyType::Default ? store.Money() : store.HardMoney());
  Write();
  if (typeMoney == MoneyType::Default) {
    store.AddMoneyListener(*this);
  } else {
    store.AddHardMoneyListener(*this);
  }
}

void MoneyViewer::UpdateMoney() {
  if (smoothIntChanger.UpdateValue()) Write();
}

void MoneyViewer::OnMoneyChange(int64_t newMoney, int64_t) { smoothIntChanger.SetNewValue(newMoney); }

void MoneyViewer::Write() {
  if (!moneyText) return;
  bigNumber.SetValue(Numerics::BigInteger(smoothIntChanger.CurValue()));
  ShowText(*moneyText, bigNumber.Short());
}

void MoneyViewer::Release() {
  if (!DataManager::IsAwake()) return;
  if (typeMoney == MoneyType::Default) {
    DataManager::Instance().RemoveMoneyListener(*this);
  } else {
    DataManager::Instance().RemoveHardMoneyListener(*this);
  }
}

}  // namespace verdantOrb
