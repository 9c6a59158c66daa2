/*
 * Fills one reward row, showing either the icon with a single title or the icon with two lines,
 * and never both panels at once.
 */
#include "screens/boxes/LootBoxRewardUI.h"

#include "screens/storage/SpriteImage.h"

namespace verdantOrb {

LootBoxRewardUI::LootBoxRewardUI()
    : mainPanel(node.Find<Widget>("mainPanel")),
      iconImage(node.Find<Image>("mainPanel/iconImage")),
      titleText(node.Find<Label>("mainPanel/titleText")),
      otherPanel(node.Find<Widget>("otherPanel")),
      iconOtherImage(node.Find<Image>("otherPanel/iconOtherImage")),
      titleTopText(node.Find<Label>("otherPanel/titleTopText")),
      titleOtherText(node.Find<Label>("otherPanel/titleOtherText")) {}

void LootBoxRewardUI::Init(const std::string& icon, const std::string& title) {
  mainPanel.SetActive(true);
  otherPanel.SetActive(false);
  ShowSprite(iconImage, icon);
  titleText.SetText(title);
}

// Both panels are hidden first, so a row used again keeps nothing of its former layout. With an
// empty top title the two-argument Init switches the main panel back on.
void LootBoxRewardUI::Init(const std::string& icon, const std::string& topTitle,
                           const std::string& bottomTitle) {
  mainPanel.SetActive(false);
  otherPanel.SetActive(false);
  if (topTitle.empty()) return Init(icon, bottomTitle);
  otherPanel.SetActive(true);
  ShowSprite(iconOtherImage, icon);
  titleTopText.SetText(topTitle);
  titleOtherText.SetText(bottomTitle);
}

}  // namespace verdantOrb
