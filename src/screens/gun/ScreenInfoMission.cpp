/*
 * Shows how far the planet's main value is from its lose threshold, computed anew at each show,
 * and holds the pause from OnShow until OnHide, while both close buttons and the back button end
 * in ClosePopup.
 */
#include "screens/gun/ScreenInfoMission.h"

#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "core/helpers/MathfExt.h"
#include "core/localization/QLocalizationManager.h"
#include "core/screens/GUIController.h"

namespace verdantOrb {

ScreenInfoMission::ScreenInfoMission()
    : closeButton(Part<Button>("closeButton")),
      closeSecondButton(Part<Button>("closeSecondButton")),
      descriptionPeopleText(Part<Label>("descriptionPeopleText")) {
  for (Button* button : {&closeButton, &closeSecondButton}) {
    button->onClick.DisconnectAll();
    button->onClick.Connect(*this, [this] { ClosePopup(); });
  }
}

int ScreenInfoMission::PeopleLeft(float loseParameter, float mainParameter) {
  // With a threshold of 7000000000 and a main value of 6994600000 the quotient is about 5.4, which
  // the step of 2 turns into 6.
  return MathfExt::RoundBy((loseParameter - mainParameter) / 1000000, 2);
}

// A look at the people left is no pause of play, so it brings no interstitial.
void ScreenInfoMission::ClosePopup() {
  PlayClick();
  GUIController::Instance().HideScreen(*this);
}

void ScreenInfoMission::OnShow() {
  const DataManager& store = DataManager::Instance();
  const int people = PeopleLeft(store.VerdantOrbData()->LoseParameter, store.MainParameter());
  descriptionPeopleText.SetText(
      fmt::format("{0} {1}", people, QTools::QLocalizationManager::Instance().GetLocalText(keyInfoDefeat)));
  pause.Hold();
  Root().SetActive(false);
  Root().SetActive(true);
}

void ScreenInfoMission::OnHide() { pause.Release(); }

}  // namespace verdantOrb
