/*
 * Shows one box slot and reacts to its taps. NewBox reads the slot's data and resets the look,
 * UpdateInfo counts the time down and switches to the ready look, and Click either opens the box
 * or brings up its details.
 */
#include "screens/boxes/LootBoxButton.h"

#include "core/data/DataManager.h"
#include "core/helpers/StringParser.h"
#include "core/screens/GUIController.h"
#include "game/VerdantGame.h"
#include "screens/bars/ShownText.h"
#include "screens/boxes/ScreenInfoBox.h"
#include "screens/storage/SpriteImage.h"

namespace verdantOrb {

// The component must sit on a node that is itself a Button, or the reference cast throws.
LootBoxButton::LootBoxButton(BoxController& controller, int idBox)
    : controller(controller),
      idBox(idBox),
      openButton(dynamic_cast<Button&>(node)),
      imageBox(node.Find<Image>("imageBox")),
      openTransform(node.Find<Widget>("openTransform")),
      timerTransform(node.Find<Widget>("timerTransform")),
      sliderText(node.Find<Label>("timerTransform/sliderText")),
      emptyTransform(node.Find<Widget>("emptyTransform")) {}

void LootBoxButton::Init() {
  NewBox(idBox);
  openButton.onClick.DisconnectAll();
  openButton.onClick.Connect(*this, [this] { Click(); });
}

// Ids of other slots are ignored. An empty slot sets both flags, which keeps UpdateInfo from
// counting down or reporting it as ready.
void LootBoxButton::NewBox(int id) {
  if (id != idBox) return;
  boxData = DataManager::Instance().GetInfoBox(idBox);
  if (!boxData) return;
  openTransform.SetActive(false);
  openButton.SetStyle(defaultBackSprite);
  const bool isEmpty = boxData->typeBox == TypeBoxEnum::None;
  imageBox.SetActive(!isEmpty);
  timerTransform.SetActive(!isEmpty);
  emptyTransform.SetActive(isEmpty);
  openButton.interactable = !isEmpty;
  isNeedOpen = isEmpty;
  isSendAnim = isEmpty;
  if (isEmpty) return;
  if (const BoxInfo* info = controller.GetInfoBox(boxData->typeBox)) ShowSprite(imageBox, info->iconSprite);
}

// Returns true once per ready box: the call that finds the time below zero returns false, the next
// returns true, later ones false. At exactly 0 the timer still shows.
bool LootBoxButton::UpdateInfo() {
  if (isNeedOpen) return !std::exchange(isSendAnim, true);
  const double left = BoxController::SecondsLeft(idBox);
  ShowText(sliderText, StringParser::GetTimeString(static_cast<float>(std::max(left, 0.0))));
  if (left < 0) {
    openTransform.SetActive(true);
    timerTransform.SetActive(false);
    openButton.SetStyle(openBackSprite);
    isNeedOpen = true;
  }
  return false;
}

void LootBoxButton::Click() {
  Sounds().Play(buttonClickAudioClip);
  if (!boxData || boxData->typeBox == TypeBoxEnum::None) return;
  // A ready box opens once: the controller refuses a slot that no longer holds it.
  if (isNeedOpen) {
    controller.OpenBox(boxData->typeBox, boxData->id);
    return;
  }
  auto* info = GUIController::Instance().FoundScreen<ScreenInfoBox>();
  if (!info) return;
  // The popup is filled for this slot before it is shown.
  info->Init(idBox);
  GUIController::Instance().ShowScreen(*info, false);
}

// The flags are cleared here as well because NewBox returns before setting them when the slot has
// no data.
void LootBoxButton::Open(int id) {
  if (id != idBox) return;
  isNeedOpen = false;
  isSendAnim = false;
  NewBox(id);
}

// The controller belongs to the game, so it is touched only while the game is awake.
void LootBoxButton::OnDestroy() {
  if (VerdantGame::IsAwake()) controller.RemoveBoxListener(*this);
}

}  // namespace verdantOrb
