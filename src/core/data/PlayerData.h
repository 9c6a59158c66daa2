// What outlives a planet run: crystals, timers, tutorial, gun, bonuses, items, wheel, boxes and modes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/GameEnums.h"
#include "core/data/Live.h"
#include "core/data/SavedDate.h"

namespace verdantOrb {

struct InfoTutor {
  InfoTutor() = default;
  InfoTutor(StepTutorEnum step, bool completed) : stepTutor(step), isCompleted(completed) {}

  StepTutorEnum stepTutor = StepTutorEnum::Step1;
  bool isCompleted = false;

  RECORD_FIELDS(stepTutor, isCompleted)
};

struct InfoGunData {
  int LvlGun = 1;
  int LvlBullet = 1;

  RECORD_FIELDS(LvlGun, LvlBullet)
};

struct BonusStaticDate {
  BonusStaticDate() = default;
  BonusStaticDate(BonusStaticType type, int level) : bonusType(type), Lvl(level) {}

  BonusStaticType bonusType = BonusStaticType::ProtectionMissiles;
  int Lvl = 0;

  RECORD_FIELDS(bonusType, Lvl)
};

/// Starts and wins of one planet in one mode.
struct StatisticGame {
  StatisticGame() = default;
  StatisticGame(verdantOrb::NamePlanet planet, verdantOrb::ModeGame mode)
      : NamePlanet(planet), ModeGame(mode) {}
  StatisticGame(verdantOrb::NamePlanet planet, verdantOrb::ModeGame mode, int count)
      : NamePlanet(planet), ModeGame(mode), CountStartGame(count), CountCompleted(count) {}

  verdantOrb::NamePlanet NamePlanet = verdantOrb::NamePlanet::None;
  verdantOrb::ModeGame ModeGame = verdantOrb::ModeGame::Default;
  int CountStartGame = 0;
  int CountCompleted = 0;

  RECORD_FIELDS(NamePlanet, ModeGame, CountStartGame, CountCompleted)
};

/// One stack of stored items: an item type at one level, for one player event.
struct ItemInfoSave {
  ItemInfoSave() = default;
  ItemInfoSave(ItemsTypeEnum item, EventPlayerType eventType, int count, int level)
      : item(item), eventType(eventType), lvl(level), count(count) {}

  ItemsTypeEnum item = ItemsTypeEnum::None;
  EventPlayerType eventType = EventPlayerType::None;
  int lvl = 0;
  int count = 0;

  RECORD_FIELDS(item, eventType, lvl, count)
};

/// One sector of the fortune wheel.
struct LuckyWheelData {
  LuckyWheelData() = default;
  LuckyWheelData(RewardTypeEnum rewardType, TypeBoxEnum typeBox, ItemsTypeEnum itemsType,
                 EventPlayerType eventType, int valueReward)
      : rewardType(rewardType),
        typeBox(typeBox),
        itemsType(itemsType),
        eventType(eventType),
        valueReward(valueReward) {}

  RewardTypeEnum rewardType = RewardTypeEnum::None;
  TypeBoxEnum typeBox = TypeBoxEnum::None;
  ItemsTypeEnum itemsType = ItemsTypeEnum::None;
  EventPlayerType eventType = EventPlayerType::None;
  int valueReward = 0;

  RECORD_FIELDS(rewardType, typeBox, itemsType, eventType, valueReward)
};

struct LuckyWheelInformation {
  std::vector<Live<LuckyWheelData>> LuckyWheelReward;
  int LuckySpins = 3;
  int64_t TimerDisplayLucky = 0;
  /// When free spins come back.
  int64_t TimerLucky = SavedDateFromNow(3600);

  RECORD_FIELDS(LuckyWheelReward, LuckySpins, TimerDisplayLucky, TimerLucky)
};

/// A loot-box slot; `TypeBoxEnum::None` is an empty one.
struct BoxData {
  BoxData() = default;
  explicit BoxData(int id) : id(id) {}

  void UpdateBox(TypeBoxEnum type, int64_t openAt, int seconds) {
    typeBox = type;
    timeOpen = openAt;
    openingSecond = seconds;
  }

  int id = 0;
  TypeBoxEnum typeBox = TypeBoxEnum::None;
  int64_t timeOpen = 0;
  int openingSecond = 0;

  RECORD_FIELDS(id, typeBox, timeOpen, openingSecond)
};

struct DailyRewardData {
  /// The next claim as a saved date in decimal text.
  std::string NextDaySession = SavedDateText(ProfileNow().AddDays(-1));
  /// Bonuses claimed since the cycle last restarted.
  int Day = 0;

  RECORD_FIELDS(NextDaySession, Day)
};

struct GameModeData {
  GameModeData() = default;
  explicit GameModeData(ModeGame mode) : TypeModeGame(mode) {}

  ModeGame TypeModeGame = ModeGame::Default;
  int countMode = 0;
  bool isOpen = false;

  RECORD_FIELDS(TypeModeGame, countMode, isOpen)
};

/// The four box slots of a new profile: slot 0 holds a gold box that opens in four hours.
std::vector<Live<BoxData>> NewBoxSlots();

struct PlayerData {
  static constexpr int kBoxSlots = 4;
  static constexpr int kFirstBoxSeconds = 14400;

  int64_t HardMoney = 0;
  int64_t CurrentDate = ToSavedDate(ProfileNow());
  bool adsDisabled = false;
  int64_t TimerAds = 0;
  std::vector<Live<InfoTutor>> InfoTutors;
  int64_t TimerSale = 0;
  int IdSale = -1;
  Live<verdantOrb::InfoGunData> InfoGunData = MakeLive<verdantOrb::InfoGunData>();
  std::vector<EventPlayerType> UnlockEventTypes;
  std::vector<AchievementNames> GetAchievement;
  std::vector<Live<BonusStaticDate>> BonusStaticDates;
  std::vector<Live<verdantOrb::StatisticGame>> StatisticGame;
  std::vector<Live<ItemInfoSave>> ItemSave;
  Live<verdantOrb::LuckyWheelInformation> LuckyWheelInformation =
      MakeLive<verdantOrb::LuckyWheelInformation>();
  std::vector<Live<BoxData>> BoxDates = NewBoxSlots();
  Live<DailyRewardData> DailyReward = MakeLive<DailyRewardData>();
  std::vector<Live<verdantOrb::GameModeData>> GameModeData;

  RECORD_FIELDS(HardMoney, CurrentDate, adsDisabled, TimerAds, InfoTutors, TimerSale, IdSale, InfoGunData,
                UnlockEventTypes, GetAchievement, BonusStaticDates, StatisticGame, ItemSave,
                LuckyWheelInformation, BoxDates, DailyReward, GameModeData)
};

}  // namespace verdantOrb
