/*
 * Fills a profile store with the data of a very long run, then measures the encoded profile
 * against a limit of 32 KB. PlayALateRun goes through the store's own methods, so the data has the
 * shape that play would give it. The test encodes the current data, saves it, and compares the
 * file on disk with that encoding by size.
 */
#include "ProfileStoreTest.h"

namespace verdantOrb::testing_data {
namespace {

using ProfileSizeTest = ProfileStoreTest;

/// The lists of a run of many thousand days, with everything unlocked, upgraded and collected: every item
/// at every level in store.
void PlayALateRun(DataManager& store, int days) {
  // Each day links to the one before it, so the run builds a chain of thousands of days. The size
  // can stay under the limit only because the format writes a short piece of that chain.
  for (int day = 1; day <= days; ++day) {
    auto next =
        MakeLive<DayInfoParameters>(2.0e6f + 1234.567f * day, 1000.25f, 1600.75f, MakeLive<InfoLayer>());
    next->EventPlayerActivated.assign(MembersOf<EventPlayerType>().begin() + 1,
                                      MembersOf<EventPlayerType>().end());
    next->EventGameActivated = MembersOf<EventGameType>();
    next->id = store.GenerateDateId();
    // The link has to be read before PushNewDay: afterwards the last day would be this one, and it
    // would point to itself.
    next->lastDay = store.LastDayInfo();
    store.PushNewDay(next);
    // The value climbs from -600.5 on day 1 to 199.875 on day 2 and then towards 1000.25, so both
    // recession and growth reach the achievement check.
    store.CheckAchievements(1000.25f - 1600.75f / day);
    if (day % 31 == 0) store.AddListMainParameter(store.MainParameter());
  }
  for (const ModificatorType type : MembersOf<ModificatorType>()) {
    store.SetModificatorInfo(type, 10, 10)->TimerUpgrade = SavedDateFromNow(1e5);
  }
  for (const EventPlayerType type : MembersOf<EventPlayerType>()) {
    store.SetLevelEvent(type, 10);
    store.StartEventPeriod(type, days, days + 30, 10, true);
    store.UnlockEvent(type);
  }
  for (const EventGameType type : MembersOf<EventGameType>())
    store.ActivateEvent(type, days, days + 20, true);
  for (const StepTutorEnum step : MembersOf<StepTutorEnum>()) store.SetCompletedTutor(step);
  for (const BonusStaticType type : MembersOf<BonusStaticType>()) store.SetLevelBonus(type, 25);
  for (const AchievementNames achievement : MembersOf<AchievementNames>())
    store.AddGetAchievement(achievement, false);
  for (const ModeGame mode : MembersOf<ModeGame>()) {
    store.AddCountMode(mode, 99);
    store.AddWinStatisticPlanet(NamePlanet::Earth, mode);
  }
  for (const ItemsTypeEnum item : MembersOf<ItemsTypeEnum>()) {
    if (item == ItemsTypeEnum::None) continue;
    // Item levels run from 1 to 10; event items are made for the first six events.
    for (int level = 1; level <= 10; ++level) {
      const bool isEvent = item == ItemsTypeEnum::ItemEvent;
      // An ordinary item passes once with event 0, while an event item passes for events 1 to 6.
      // That makes 10 stacks for the former and 60 for the latter.
      for (int event = isEvent ? 1 : 0; event <= (isEvent ? 6 : 0); ++event) {
        store.AddItem(item, static_cast<EventPlayerType>(event), 999, level);
      }
    }
    store.ActivateItem(item, EventPlayerType::None, 10, days, days + 100);
  }
  std::vector<Live<LuckyWheelData>> sectors;
  for (int sector = 0; sector < 12; ++sector) {
    sectors.push_back(MakeLive<LuckyWheelData>(RewardTypeEnum::Item, TypeBoxEnum::Platinum,
                                               ItemsTypeEnum::ItemEvent, EventPlayerType::Event9, 1'000'000));
  }
  store.SetNewRewardLuckyWheel(std::move(sectors));
  for (int slot = 0; slot < 4; ++slot) store.AddBox(TypeBoxEnum::Platinum, 86400);
  store.SetHardMoney(2'000'000'000);
  store.SetMoney(2'000'000'000);
}

TEST_F(ProfileSizeTest, AProfileOfALateRunStaysUnder32Kilobytes) {
  constexpr int kDays = 8000;
  DataManager& store = StartStore();
  PlayALateRun(store, kDays);
  // Guards the measurement: a run cut short would pass the size limit without proving anything.
  ASSERT_EQ(store.LastDay(), kDays);

  // Encode gives Base64 text, four characters for three bytes, so 32 KB of file leaves room for
  // about 24 KB of JSON.
  const size_t bytes = SaveFormat::Encode(*store.GetCurrentData()).size();
  RecordProperty("profileBytes", static_cast<int>(bytes));
  EXPECT_LT(bytes, 32u * 1024);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(engine::ReadFile(File())->size(), bytes);
}

}  // namespace
}  // namespace verdantOrb::testing_data
