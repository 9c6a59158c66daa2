/*
 * Runs the profile store against files in a test folder and compares the live profile, the file on
 * disk and what listeners are told. StartStore brings up DataManager, changes go through its
 * methods, and OnDisk reads the file back. A change reaches the file through a delayed write, a
 * call to Save, going to the background or the end of the engine. RestartEngine ends one session,
 * so the next StartStore loads what that one left behind.
 */
#include <filesystem>

#include "ProfileStoreTest.h"
#include "core/helpers/Base64.h"
#include "core/localization/QLocalizationManager.h"

namespace verdantOrb::testing_data {
namespace {

using DataManagerStoreTest = ProfileStoreTest;

// Reads the count from a profile parsed off the disk, to set against the store's own HardMoney(),
// which gives the live one.
int64_t Crystals(const GameData& profile) { return profile.PlayerData->HardMoney; }

TEST_F(DataManagerStoreTest, AFirstStartWritesTheDefaultProfileWithAGoldBoxAndStampsTheFirstSession) {
  ASSERT_FALSE(engine::FileExists(File()));
  DataManager& store = StartStore();
  const int64_t now = ToSavedDate(host.now);

  const auto saved = OnDisk(File());
  ASSERT_TRUE(saved);
  EXPECT_EQ(Crystals(*saved), kStartCrystals);
  const BoxData& box = *saved->PlayerData->BoxDates.at(0);
  EXPECT_EQ(box.typeBox, TypeBoxEnum::Gold);
  // The file holds both the moment of opening and the length of the wait: 14400 seconds, four
  // hours after the start.
  EXPECT_EQ(box.timeOpen, ToSavedDate(host.now.AddSeconds(14400)));
  EXPECT_EQ(box.openingSecond, 14400);
  EXPECT_TRUE(engine::Settings().HasKey("FirstSession"));
  EXPECT_EQ(store.PlayerData()->CurrentDate, now);
  EXPECT_EQ(store.VerdantOrbData()->StartDate, now);
}

TEST_F(DataManagerStoreTest, ALaterStartLoadsTheFileAndKeepsItsDates) {
  StartStore().AddHardMoney(5);
  const int64_t firstSession = DataManager::Instance().PlayerData()->CurrentDate;
  RestartEngine();
  // With the clock three days on, a date stamped afresh at loading would differ from the first
  // session's.
  host.now = host.now.AddDays(3);

  DataManager& store = StartStore();
  EXPECT_EQ(store.HardMoney(), kStartCrystals + 5);
  EXPECT_EQ(store.PlayerData()->CurrentDate, firstSession);
  EXPECT_EQ(store.VerdantOrbData()->StartDate, firstSession);
}

TEST_F(DataManagerStoreTest, OnlyADebugBuildStartsFromTheDefaultProfileWhenToldTo) {
  StartStore().AddHardMoney(5);
  engine::Settings().SetInt("language", 2);
  // The order matters: the ordinary build comes first and must still find the five crystals and
  // the language. The debug pass then wipes both, which would leave nothing for the other to
  // prove.
  for (const bool isDebugBuild : {false, true}) {
    RestartEngine();
    host.isDebugBuild = isDebugBuild;
    DataManager& store = DataManager::Instance();
    store.Init("MainProfile", true, SmallProfile(), "EN");
    RunFrames(1);
    EXPECT_EQ(store.HardMoney(), isDebugBuild ? kStartCrystals : kStartCrystals + 5);
    EXPECT_EQ(engine::Settings().HasKey("language"), !isDebugBuild) << "a cleared start forgets the settings";
  }
}

TEST_F(DataManagerStoreTest, ABurstOfChangesIsWrittenOnceASecondAfterItsFirstChange) {
  DataManager& store = StartStore();
  // Writes whatever the start left pending, so that the second measured below begins with the next
  // change.
  store.Save();
  const auto crystalsAre = [](int64_t count) {
    return [=](const GameData& saved) { return Crystals(saved) == count; };
  };

  // Changes come at 0 and 0.3 s. At 0.9 s nothing is written yet, and at 1.1 s both are. A delay
  // restarted by the second change would not end before 1.3 s.
  store.AddHardMoney(1);
  RunSeconds(0.3);
  store.AddHardMoney(1);
  RunSeconds(0.6);
  EXPECT_EQ(Crystals(*OnDisk(File())), kStartCrystals);
  RunSeconds(0.2);
  EXPECT_TRUE(EventuallyOnDisk(crystalsAre(kStartCrystals + 2)));

  // After an idle stretch the delay counts from the new change and not from the last write:
  // nothing at 0.9 s after it, written by 1.1 s.
  RunSeconds(0.4);
  store.AddHardMoney(1);
  RunSeconds(0.9);
  EXPECT_EQ(Crystals(*OnDisk(File())), kStartCrystals + 2);
  RunSeconds(0.2);
  EXPECT_TRUE(EventuallyOnDisk(crystalsAre(kStartCrystals + 3)));
}

TEST_F(DataManagerStoreTest, WhatIsPendingIsWrittenOnGoingToTheBackgroundAndAtTheEnd) {
  DataManager& store = StartStore();
  store.AddHardMoney(5);
  // The file is read straight after this call, so the write has to be finished when the call
  // returns; the system may end an app in the background without notice.
  runningEngine->SetInBackground(true);
  EXPECT_EQ(Crystals(*OnDisk(File())), kStartCrystals + 5);
  runningEngine->SetInBackground(false);

  store.AddHardMoney(1);
  // Ending the engine has to write the pending crystal too, since no Save was called and no second
  // has passed.
  RestartEngine();
  EXPECT_EQ(Crystals(*OnDisk(File())), kStartCrystals + 6);
}

TEST_F(DataManagerStoreTest, ANewGameStartsFromACopyOfTheDefaultRunAndNeverLeavesTheDeviceWithoutTheFile) {
  DataManager& store = StartStore();
  store.AddHardMoney(10);
  store.AddItem(ItemsTypeEnum::ItemMoney, EventPlayerType::None, 2, 3);
  store.SetLevelBonus(BonusStaticType::CashBonus, 4);
  store.SetMoney(555);

  store.NewGame();
  EXPECT_EQ(store.Money(), kStartMoney);
  // Despite its name this leaves a file on disk. It holds what outlives a run (crystals, items,
  // bonus levels) with Money back at its starting value, and the FirstSession setting is gone.
  store.DeleteSave();
  EXPECT_FALSE(engine::Settings().HasKey("FirstSession"));
  const auto saved = OnDisk(File());
  ASSERT_TRUE(saved) << "a crash now must not lose what outlives the run";
  EXPECT_EQ(Crystals(*saved), kStartCrystals + 10);
  EXPECT_EQ(saved->PlayerData->ItemSave.at(0)->count, 2);
  EXPECT_EQ(saved->PlayerData->BonusStaticDates.at(0)->Lvl, 4);
  EXPECT_EQ(saved->VerdantOrbData->Money, kStartMoney);

  // The runs played leave the default profile as it was.
  store.SetMoney(777);
  // Written through the live record. Had NewGame handed out the default profile's own day instead
  // of a copy, the 50 would still be there after the next NewGame.
  store.VerdantOrbData()->LastDayInfo->id = 50;
  store.NewGame();
  EXPECT_EQ(store.Money(), kStartMoney);
  EXPECT_EQ(store.LastDay(), 0);
  // Clear resets the crystals as well, which NewGame keeps. It runs twice with a change between,
  // to show that the first Clear did not hand out the default profile itself.
  store.Clear();
  EXPECT_EQ(store.HardMoney(), kStartCrystals);
  store.AddHardMoney(1);
  store.Clear();
  EXPECT_EQ(store.HardMoney(), kStartCrystals);
}

TEST_F(DataManagerStoreTest, LiveRecordsStayUsableWhileTheirListsGrowAndAfterTheProfileIsReplaced) {
  DataManager& store = StartStore();
  // These handles are taken before the lists grow. Growing a vector moves its elements, so handles
  // into records stored by value would dangle.
  const auto tutor = store.GetInfoTutor(StepTutorEnum::Step1);
  const auto mode = store.GetModeInfo(ModeGame::GodMode);
  const auto gameEvent = store.GetInfoActivateEvent(EventGameType::EventGame1);
  const auto run = store.VerdantOrbData();
  const auto day = store.LastDayInfo();
  const auto bullets = store.BulletInfo();
  const auto player = store.PlayerData();

  for (const StepTutorEnum step : MembersOf<StepTutorEnum>()) store.GetInfoTutor(step);
  for (const ModeGame each : MembersOf<ModeGame>()) store.GetModeInfo(each);
  for (const EventGameType type : MembersOf<EventGameType>()) store.GetInfoActivateEvent(type);
  for (int level = 0; level < 500; ++level)
    store.AddItem(ItemsTypeEnum::ItemEvent, EventPlayerType::Event1, 1, level);
  store.NewGame();

  // NewGame keeps the tutor record, so a write through the old handle still shows in the store.
  // The run record was replaced: writing 5 to it is valid but leaves Money() at its start.
  tutor->isCompleted = true;
  EXPECT_TRUE(store.IsCompletedTutor(StepTutorEnum::Step1)) << "what outlives a run is the same record";
  mode->countMode += 1;
  gameEvent->CountStart += 1;
  run->Money = 5;
  day->MainParameter += 1;
  bullets->Bullet = 1;
  EXPECT_EQ(store.Money(), kStartMoney) << "the old run is no longer the profile's";

  RestartEngine();
  StartStore();
  // The handles outlive even the store they came from. Writing through them must neither touch
  // freed memory nor reach the profile of the new session.
  player->HardMoney = 99;
  tutor->isCompleted = false;
  EXPECT_EQ(DataManager::Instance().HardMoney(), kStartCrystals);
}

// Notes each change as a pair of new and old amount. The optional onTold runs inside the
// notification, which lets a test alter the listener list in the middle of a round.
struct MoneyLog : IMoneyListener {
  void OnMoneyChange(int64_t newMoney, int64_t oldMoney) override {
    told.emplace_back(newMoney, oldMoney);
    if (onTold) onTold();
  }
  std::vector<std::pair<int64_t, int64_t>> told;
  std::function<void()> onTold;
};

TEST_F(DataManagerStoreTest, ListenersAreToldOnceInOrderAndMayJoinLeaveOrBeDestroyedWhileBeingTold) {
  DataManager& store = StartStore();
  MoneyLog first, second, joiner;
  auto doomed = std::make_unique<MoneyLog>();
  std::vector<const MoneyLog*> order;
  // Runs in both rounds, so the second time it removes a listener already gone, adds one already
  // there and resets an empty pointer. The doomed listener is destroyed without being removed
  // first, so its destruction alone must take it off the list.
  first.onTold = [&] {
    order.push_back(&first);
    store.RemoveMoneyListener(second);
    store.AddMoneyListener(joiner);
    doomed.reset();
  };
  joiner.onTold = [&] { order.push_back(&joiner); };
  // The first listener is added twice on purpose and must be told once per change.
  for (MoneyLog* listener : {&first, &first, &second, doomed.get()}) store.AddMoneyListener(*listener);

  store.AddMoney(5);
  EXPECT_EQ(first.told, (std::vector<std::pair<int64_t, int64_t>>{{kStartMoney + 5, kStartMoney}}));
  EXPECT_TRUE(second.told.empty());
  EXPECT_TRUE(joiner.told.empty()) << "who joins during a round is told from the next";

  store.AddMoney(1);
  // Round one tells only the first listener, round two the first and then the joiner, although the
  // joiner has been added twice by then.
  EXPECT_EQ(order, (std::vector<const MoneyLog*>{&first, &first, &joiner}));

  MoneyLog once;
  store.AddHardMoneyListener(once);
  store.AddHardMoneyListener(once);
  // One removal undoes both adds, so adding is not counted.
  store.RemoveHardMoneyListener(once);
  store.AddHardMoney(1);
  EXPECT_TRUE(once.told.empty());
}

struct LanguageLog : ILanguageListener {
  void OnLanguageChange(TypeLanguageEnum newLanguage) override { told.push_back(newLanguage); }
  std::vector<TypeLanguageEnum> told;
};

TEST_F(DataManagerStoreTest, AChosenLanguageIsStoredShownAndTold) {
  DataManager& store = StartStore();
  LanguageLog listener;
  store.AddLanguageListener(listener);
  std::vector<std::pair<TypeLanguageEnum, TypeLanguageEnum>> chosen;
  store.onLanguageChosen.Connect(
      store, [&](TypeLanguageEnum from, TypeLanguageEnum to) { chosen.emplace_back(from, to); });

  // German comes first because the profile starts in English: the first change is then a real one,
  // and chosen.front() can be checked as English to German.
  const struct {
    TypeLanguageEnum language;
    int stored;
    std::string_view code;
  } cases[] = {{TypeLanguageEnum::German, 2, "DE"},
               {TypeLanguageEnum::Russian, 0, "RU"},
               {TypeLanguageEnum::English, 1, "EN"}};
  for (const auto& [language, stored, code] : cases) {
    store.SetLanguage(language, true);
    EXPECT_EQ(engine::Settings().GetInt("language"), stored);
    EXPECT_EQ(QTools::QLocalizationManager::Instance().Language(), code);
    EXPECT_EQ(store.GetCurrentData()->TypeLanguage, language);
    EXPECT_EQ(listener.told.back(), language);
  }
  EXPECT_EQ(chosen.front(), std::pair(TypeLanguageEnum::English, TypeLanguageEnum::German));
  EXPECT_TRUE(store.IsDataDirty());
}

TEST_F(DataManagerStoreTest, ANewProfileTakesTheLanguageOfTheTexts) {
  for (const auto& [code, language] :
       {std::pair("DE", TypeLanguageEnum::German), std::pair("RU", TypeLanguageEnum::Russian),
        std::pair("EN", TypeLanguageEnum::English), std::pair("FR", TypeLanguageEnum::English)}) {
    // Both files have to go, for either could bring back a profile with its saved language and the
    // code would not be used. Removing a file that is not there is no error.
    std::filesystem::remove(File());
    std::filesystem::remove(Backup());
    EXPECT_EQ(StartStore(code).GetCurrentData()->TypeLanguage, language) << code;
    RestartEngine();
  }
}

TEST_F(DataManagerStoreTest, ADamagedFileIsKeptAsideAndTheBackupLoaded) {
  DataManager& store = StartStore();
  // The first Save writes 3 extra crystals; the second writes 5 and leaves the earlier file as the
  // backup. The restore therefore gives 3, and the last two are lost.
  store.AddHardMoney(3);
  store.Save();
  store.AddHardMoney(2);
  store.Save();
  RestartEngine();
  // Valid Base64 around JSON that breaks off, so the decoding succeeds and the damage shows only
  // in parsing.
  dataFolder.Write("MainProfile.json", Base64::Encode("{\"Version\":"));

  // Added before the store starts, so that the message about the damage has a place to appear.
  const engine::Label& toast = AddToastOverlay();
  EXPECT_EQ(StartStore().HardMoney(), kStartCrystals + 3);
  EXPECT_EQ(engine::ReadFile(dataFolder.path / "MainProfile.json.damaged-1"),
            Base64::Encode("{\"Version\":"));
  // The restored profile is back in the main file as soon as the store has started, without
  // waiting for a change.
  EXPECT_EQ(Crystals(*OnDisk(File())), kStartCrystals + 3);
  RunFrames(1);
  EXPECT_EQ(toast.Text(), "Your saved game was damaged. The last good copy has been restored.");
}

TEST_F(DataManagerStoreTest, WithoutAReadableBackupADamagedFileGivesANewProfile) {
  StartStore().AddHardMoney(3);
  RestartEngine();
  dataFolder.Write("MainProfile.json", "garbage");
  // With the backup unreadable too, each file is set aside under its own name before the new
  // profile is written.
  dataFolder.Write("MainProfile.json.backup", "more garbage");

  const engine::Label& toast = AddToastOverlay();
  EXPECT_EQ(StartStore().HardMoney(), kStartCrystals);
  EXPECT_TRUE(engine::FileExists(dataFolder.path / "MainProfile.json.damaged-1"));
  EXPECT_TRUE(engine::FileExists(dataFolder.path / "MainProfile.json.backup.damaged-1"));
  EXPECT_EQ(Crystals(*OnDisk(File())), kStartCrystals);
  RunFrames(1);
  EXPECT_EQ(toast.Text(), "Your saved game could not be read, so a new one has been started.");
}

TEST_F(DataManagerStoreTest, AFailedWriteKeepsTheOldFileAndTheLiveProfileAndIsTriedAgain) {
  DataManager& store = StartStore();
  store.Save();
  const engine::Label& toast = AddToastOverlay();
  // The temporary file of a write cannot be made where a folder stands.
  std::filesystem::create_directory(dataFolder.path / "MainProfile.json.tmp");

  store.AddHardMoney(5);
  EXPECT_FALSE(store.Save());
  // Starting a new run while writes fail must still work in memory: the crystals and the fresh
  // Money are right, and the file keeps its last good content.
  store.NewGame();
  store.DeleteSave();
  EXPECT_EQ(store.HardMoney(), kStartCrystals + 5);
  EXPECT_EQ(store.Money(), kStartMoney);
  EXPECT_EQ(Crystals(*OnDisk(File())), kStartCrystals);
  RunFrames(1);
  EXPECT_EQ(toast.Text(), "Your progress could not be saved. The game keeps trying.");

  engine::Label& shown = const_cast<engine::Label&>(toast);
  // Blanks the label, so that a repeated message would be noticed during the failed tries that
  // follow.
  shown.SetText("");
  RunSeconds(6);
  EXPECT_EQ(toast.Text(), "") << "the player is told once";
  EXPECT_EQ(Crystals(*OnDisk(File())), kStartCrystals);

  // With the folder gone, a later try of the store's own succeeds; the test makes no new change
  // and does not call Save.
  std::filesystem::remove(dataFolder.path / "MainProfile.json.tmp");
  RunSeconds(6);
  EXPECT_TRUE(EventuallyOnDisk([](const GameData& saved) { return Crystals(saved) == kStartCrystals + 5; }));
}

TEST_F(DataManagerStoreTest, ALongChainOfDaysLoadsAndTheNextDayLinksToTheLoadedOne) {
  constexpr int kDays = 5000;
  std::string json = SaveFormat::ToJson(GameData());
  std::string days;
  // Builds the days from the newest inwards. With kDays = 2 the result is
  // {"id":2,"lastDay":{"id":1,"lastDay":{"id":0}}}, closed by kDays + 1 braces. At 5000 levels,
  // loading or freeing the chain by recursion could exhaust the stack.
  for (int id = kDays; id >= 0; --id)
    days += R"({"id":)" + std::to_string(id) + (id > 0 ? R"(,"lastDay":)" : "");
  days += std::string(kDays + 1, '}');
  const std::string lastDay = R"("LastDayInfo":)";
  // Swaps the value between the two names for the chain. It relies on ToJson writing
  // MainParametersList right after LastDayInfo, since fields between them would be cut out.
  const size_t at = json.find(lastDay) + lastDay.size();
  json.replace(at, json.find(R"(,"MainParametersList")") - at, days);
  dataFolder.Write("MainProfile.json", Base64::Encode(json));

  DataManager& store = StartStore();
  ASSERT_EQ(store.LastDay(), kDays);
  const auto loaded = store.LastDayInfo();
  auto next = MakeLive<DayInfoParameters>(1.0f, 2.0f, 3.0f, nullptr);
  next->id = store.GenerateDateId();
  next->lastDay = loaded;
  // Pushing the day cuts the link from the loaded day to older ones, so the chain in memory stays
  // two days long however many are played.
  store.PushNewDay(next);
  EXPECT_EQ(store.LastDayInfo()->lastDay, loaded);
  EXPECT_FALSE(loaded->lastDay) << "only the day before the last is kept";
}

TEST_F(DataManagerStoreTest, TheDefaultProfileResourceMakesAUsableNewProfile) {
  // Uses the game's own default profile instead of the small one for tests, so a mistake in that
  // resource shows up here.
  const DefaultProfile profile = DefaultProfile::Load();
  DataManager& store = DataManager::Instance();
  store.Init("MainProfile", false, profile, "EN");
  RunFrames(1);
  EXPECT_EQ(store.PlayerData()->BoxDates.size(), 4u);
  EXPECT_EQ(store.PlayerData()->BoxDates[0]->typeBox, TypeBoxEnum::Gold);
  for (const StepTutorEnum step : MembersOf<StepTutorEnum>()) EXPECT_FALSE(store.IsCompletedTutor(step));
  EXPECT_GT(store.HardMoney(), 0);
  EXPECT_TRUE(OnDisk(File()));
}

}  // namespace
}  // namespace verdantOrb::testing_data
