// A running engine with the profile store and the economy's controllers wired together on small
// configurations of the tests' own.
#pragma once

#include "core/data/DataManager.h"
#include "economy/boxes/BoxController.h"
#include "economy/crafting/ItemsCreatorController.h"
#include "economy/items/ItemsController.h"
#include "economy/rewards/RewardController.h"
#include "economy/wheel/FortuneWheelController.h"
#include "simulation/ecology/VerdantController.h"
#include "support/EngineTest.h"

namespace verdantOrb::testing_economy {

class EconomyFixture : public testing_support::EngineTest {
 protected:
  EconomyFixture() {
    store.Init("MainProfile", false, DefaultProfile(), "EN");
    RunFrames(1);
    rewards.Init({}, 1, 0);
    items.SetTargets(ecology, rewards);
    items.Init(SmallItems(), {});
    boxes.SetTargets(items, rewards);
    boxes.Init(SmallBoxes());
  }

  /// Money items that grant 1,000 × level, and a stop-recession item that lasts `days`.
  static ItemsMainConfig SmallItems(int days = 3) {
    ItemsMainConfig config;
    auto money = std::make_shared<ItemMoneyConfig>();
    money->type = ItemsTypeEnum::ItemMoney;
    auto stop = std::make_shared<ItemStopRecessionConfig>();
    stop->type = ItemsTypeEnum::ItemStopRecession;
    for (int level = 0; level <= 10; ++level) {
      ItemMoneyLevel row;
      row.AddMoney = 1000 * level;
      row.Cost = 10 * level;
      money->ItemLevels.push_back(row);
      ItemDayLevel dayRow;
      dayRow.CountDayEnd = days;
      stop->ItemLevels.push_back(dayRow);
    }
    auto plain = std::make_shared<DefaultItemConfig>();
    plain->type = ItemsTypeEnum::ItemArmageddon;
    plain->ItemLevels.resize(11);
    config.ItemsConfigs = {money, stop, plain};
    return config;
  }

  /// One silver box that opens in an hour and pays 10,000 to 30,000.
  static BoxInfoConfig SmallBoxes() {
    BoxInfo silver;
    silver.type = TypeBoxEnum::Silver;
    silver.openSecond = 3600;
    BoxReward money;
    money.rewardType = RewardTypeEnum::Money;
    money.countReward = 1;
    money.minReward = 15000;
    money.maxReward = 34999;
    silver.rewards = {money};
    BoxInfoConfig config;
    config.BoxInfos = {silver};
    return config;
  }

  void FillSlots() {
    for (int id = 0; id < PlayerData::kBoxSlots; ++id)
      store.GetInfoBox(id)->UpdateBox(TypeBoxEnum::Silver, 0, 60);
  }

  /// Generates the next game day.
  void NextDay() {
    store.LastDayInfo()->id += 1;
    store.AddDate(1);
  }

  DataManager& store = DataManager::Instance();
  RewardController& rewards = Spawn<RewardController>();
  VerdantController& ecology = Spawn<VerdantController>();
  ItemsController& items = Spawn<ItemsController>();
  BoxController& boxes = Spawn<BoxController>();
};

}  // namespace verdantOrb::testing_economy
