/*
 * Shows one prize on a wheel tile and lights it when it wins. Init hides every part and then turns
 * on those the reward type needs: a picture for items and boxes, or an amount with an icon for
 * currencies and spins. ActivateSector later fades in the highlight, which the next Init hides
 * again.
 */
#include "screens/wheel/SectorWheel.h"

#include "game/VerdantGame.h"
#include "screens/storage/SpriteImage.h"

namespace verdantOrb {

SectorWheel::SectorWheel()
    : valueText(node.Find<Label>("valueText")),
      iconImage(node.Find<Image>("iconImage")),
      iconSecondImage(node.Find<Image>("iconSecondImage")),
      backSelectImage(node.Find<Widget>("backSelectImage")) {}

void SectorWheel::Init(const LuckyWheelData& setData) {
  data = setData;
  Reanimate(backSelectImage);
  // Hiding all four parts first lets a tile be filled again with another kind of prize. An item or
  // box without a config leaves the tile blank.
  for (Widget* part : {static_cast<Widget*>(&backSelectImage), static_cast<Widget*>(&iconImage),
                       static_cast<Widget*>(&iconSecondImage), static_cast<Widget*>(&valueText)})
    part->SetActive(false);
  VerdantGame& game = VerdantGame::Instance();
  switch (data.rewardType) {
    case RewardTypeEnum::Item:
      if (const ItemBasicConfig* item = game.ItemsController().GetInfoItem(data.itemsType, data.eventType)) {
        ShowSprite(iconImage, item->iconSprite);
        iconImage.SetActive(true);
      }
      break;
    case RewardTypeEnum::LootBox:
      if (const BoxInfo* box = game.BoxController().GetInfoBox(data.typeBox)) {
        ShowSprite(iconImage, box->iconSprite);
        iconImage.SetActive(true);
      }
      break;
    case RewardTypeEnum::Money:
    case RewardTypeEnum::HardMoney:
    case RewardTypeEnum::FreeSpins: {
      bigNumber.SetValue(Numerics::BigInteger(data.valueReward));
      valueText.SetText(bigNumber.Short());
      if (const RewardDisplayInfo* display = game.RewardController().GetInfoReward(data.rewardType))
        ShowSprite(iconSecondImage, display->icon);
      valueText.SetActive(true);
      iconSecondImage.SetActive(true);
      break;
    }
    default: break;
  }
}

void SectorWheel::ActivateSector() {
  // Alpha drops to 0 before the highlight is switched on, so it doesn't appear at full strength
  // ahead of the fade.
  backSelectImage.alpha = 0;
  backSelectImage.SetActive(true);
  Reanimate(backSelectImage).To(backSelectImage.alpha, 1.f, 1);
}

}  // namespace verdantOrb
