/*
 * Shows one candidate stack in the chooser and reports a press to the action given to Init,
 * together with the slot it was offered for.
 */
#include "screens/storage/ItemChooseCreate.h"

#include "game/VerdantGame.h"
#include "screens/storage/EconomyText.h"
#include "screens/storage/SpriteImage.h"

namespace verdantOrb {

ItemChooseCreate::ItemChooseCreate()
    : nameText(node.Find<Label>("nameText")),
      topText(node.Find<Label>("topText")),
      countText(node.Find<Label>("countText")),
      iconImage(node.Find<Image>("iconImage")),
      select(node.Find<Button>("select")) {}

void ItemChooseCreate::Init(const ItemInfoSave& candidate, bool first, SelectAction action) {
  isFirst = first;
  // The candidate is copied, so the tile can still report it after the caller's list is gone.
  curInfoSave = candidate;
  curLvl = candidate.lvl;
  selectAction = std::move(action);
  curConfig = VerdantGame::Instance().ItemsController().GetInfoItem(candidate.item, candidate.eventType);
  // Without a configuration the name, level and icon stay as they were, but the count is shown and
  // the tile can still be chosen.
  if (curConfig) {
    nameText.SetText(Localised(curConfig->keyTitle));
    topText.SetText(curConfig->GetTopText(curLvl));
    ShowSprite(iconImage, curConfig->iconSprite);
  }
  countText.SetText(std::to_string(candidate.count));
  select.onClick.DisconnectAll();
  select.onClick.Connect(*this, [this] { SelectItem(); });
}

void ItemChooseCreate::SelectItem() {
  Sounds().Play(buttonClickAudioClip);
  if (selectAction) selectAction(curInfoSave, isFirst);
}

}  // namespace verdantOrb
