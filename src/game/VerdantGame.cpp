#include "game/VerdantGame.h"

#include "core/game/GameManager.h"
#include "core/screens/PopupPacing.h"
#include "services/rateus/InAppReview.h"
#include "services/rateus/RateUsManager.h"

namespace verdantOrb {

VerdantGame::VerdantGame() {
  BecomeInstance();
  onPopupClosed.Connect(*this, [this] { Ads(); });
}

void VerdantGame::StartGame() {
  Log::Info("The game scene has started");
  adsPacing.Start(*this);
}

void VerdantGame::OnDestroy() { adsPacing.Stop(*this); }

void VerdantGame::Ads() { adsPacing.Ads(GameManager::Instance().CurrentModeGame != ModeGame::GodMode); }

void VerdantGame::DisplayPopup() { RateUsManager::ShowRateUsWindows(StateGameEnum::Game); }

void VerdantGame::ShowRateUsGoogle() {
  if (InAppReview* review = InAppReview::Current()) {
    review->ShowRateUsGoogle();
  } else {
    DisplayPopup();
  }
}

}  // namespace verdantOrb
