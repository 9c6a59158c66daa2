/*
 * Binds a day tile to the nodes of its layout and fills them from values the caller has already
 * worked out. The constructor looks the nodes up once; Init can then run again for each refresh,
 * since it sets both the shown and the hidden state of each mark.
 */
#include "screens/dailybonus/ItemDailyReward.h"

#include "screens/storage/EconomyText.h"
#include "screens/storage/SpriteImage.h"

namespace verdantOrb {
namespace {

// A missing node and a node that is no Widget both come back as null, which Show then skips.
Widget* Optional(Node& node, std::string_view path) { return dynamic_cast<Widget*>(node.TryFind(path)); }

void Show(Widget* widget, bool shown) {
  if (widget) widget->SetActive(shown);
}

}  // namespace

ItemDailyReward::ItemDailyReward()
    : getTransform(Optional(node, "getTransform")),
      currentDayTransform(Optional(node, "currentDayTransform")),
      defaultImage(node.Find<Image>("mainBackImage/mainIconBackImage/defaultImage")),
      descriptionText(node.Find<Label>("mainBackImage/descriptionText")),
      dayTitleText(node.Find<Label>("mainBackImage/dayTitleText")),
      mainOutline(Optional(node, "mainBackImage/mainOutline")),
      iconOutline(Optional(node, "mainBackImage/mainIconBackImage/iconOutline")),
      mainBackImage(node.Find<Panel>("mainBackImage")),
      mainIconBackImage(node.Find<Panel>("mainBackImage/mainIconBackImage")) {}

void ItemDailyReward::Init(RewardTypeEnum, const std::string& icon, const std::string& description, int day,
                           bool isOpen, bool isGet, bool isCurrentDay) {
  isCurrent = isCurrentDay;
  ShowSprite(defaultImage, icon);
  Show(getTransform, isOpen && isGet);
  descriptionText.SetText(description);
  // Days count from 0 in code and from 1 on screen: day 0 is shown as 1.
  dayTitleText.SetText(fmt::format("{} {}", Localised(keyDay), day + 1));
  mainBackImage.SetStyle(isCurrentDay ? mainCurrentSprite : mainDefaultSprite);
  mainIconBackImage.SetStyle(isCurrentDay ? mainTopCurrentSprite : mainTopDefaultSprite);
  Show(mainOutline, isCurrentDay);
  Show(iconOutline, isCurrentDay);
  Show(currentDayTransform, isCurrentDay);
}

}  // namespace verdantOrb
