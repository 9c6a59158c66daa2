/*
 * Eases the shown spin count toward the balance: a change only sets the target, and the frame
 * update moves the value and rewrites the label.
 */
#include "screens/wheel/LuckySpinViewer.h"

#include "core/data/DataManager.h"
#include "screens/bars/ShownText.h"

namespace verdantOrb {

void LuckySpinViewer::Init() {
  DataManager& store = DataManager::Instance();
  // Starts at the current balance, so the first text is not counted up from zero.
  smoothIntChanger.Init(store.LuckySpin());
  Write();
  store.AddLuckySpinListener(*this);
}

void LuckySpinViewer::UpdateLuckySpin() {
  if (smoothIntChanger.UpdateValue()) Write();
}

void LuckySpinViewer::OnLuckySpinChange(int newLuckySpin, int) { smoothIntChanger.SetNewValue(newLuckySpin); }

void LuckySpinViewer::Write() {
  if (!luckSpinText) return;
  bigNumber.SetValue(Numerics::BigInteger(smoothIntChanger.CurValue()));
  ShowText(*luckSpinText, bigNumber.Short());
}

void LuckySpinViewer::Release() {
  if (DataManager::IsAwake()) DataManager::Instance().RemoveLuckySpinListener(*this);
}

}  // namespace verdantOrb
