// The one saved profile of the device, its file, and every typed operation on it.
//
// The profile is written whole, one second after the first change of a burst, at once for a few
// operations, and whatever is pending on going to the background and at the end. A write replaces the
// file atomically and keeps the previous one as a backup; a damaged file is kept aside and the backup
// loaded. Records handed out are live: callers may keep them and change them in place.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/DataListeners.h"
#include "core/data/GameData.h"
#include "core/data/ProfileSources.h"
#include "core/data/RunStartInfo.h"
#include "core/helpers/Singleton.h"
#include "core/localization/ILanguageListener.h"
#include "engine/files/BackgroundWriter.h"

namespace verdantOrb {

/// Lives for the whole process. Loads on its first frame; until then it holds a profile of constructor
/// values.
class DataManager : public Singleton<DataManager> {
 public:
  static constexpr std::string_view kDefaultProfileName = "MainProfile";

  DataManager();
  ~DataManager() override;

  // The store and its file.

  /// From the bootstrap, before the first frame. `languageCode` is the text language, such as "DE".
  void Init(std::string profileName, bool clearProfileOnStart, std::optional<DefaultProfile> defaultProfile,
            std::string_view languageCode);
  engine::Path FilePath() const;
  /// The previous good file.
  engine::Path BackupPath() const;
  /// Reads the file; a missing one starts from the default profile, a damaged one from the backup.
  void Load();
  /// Writes the file at once and returns when it is on the disk. False when the write failed: the live
  /// profile stays as it is and the write is tried again.
  bool Save();
  /// A new profile from the default profile, written at once.
  void Clear();
  /// Schedules the deferred save one second from now, unless one is pending.
  void SetDataDirty();
  bool IsDataDirty() const { return dataDirty; }
  /// The deferred save; the disk work runs in the background.
  void DefferSave();
  void CheckFirstSession();
  void UpdateRuntimeByLoadedData();

  float SoundValue() const;
  float MusicValue() const;
  /// `autoSave` writes at once.
  void SetSoundValue(float volume, bool autoSave);
  void SetMusicValue(float volume, bool autoSave);
  void SetLanguage(TypeLanguageEnum language, bool autoSave);

  const Live<GameData>& GetCurrentData() const { return data; }
  bool IsAdsDisabled() const;
  Live<verdantOrb::BlockEventData> GetBlockEventData() const;

  /// A new planet run from the default profile, written at once.
  void NewGame();
  void DeleteSavePlanet();
  /// Forgets the first-session stamp. The profile file is written again from the live profile, so that the
  /// device is never without it.
  void DeleteSave();

  /// The runtime game date.
  engine::DateTime CurrentDate() const { return currentDate; }
  void SetCurrentDate(engine::DateTime date) { currentDate = date; }

  // Listeners; adding one twice adds it once.

  void AddMoneyListener(IMoneyListener& listener) { moneyListeners.Add(listener); }
  void RemoveMoneyListener(IMoneyListener& listener) { moneyListeners.Remove(listener); }
  void AddHardMoneyListener(IMoneyListener& listener) { hardMoneyListeners.Add(listener); }
  void RemoveHardMoneyListener(IMoneyListener& listener) { hardMoneyListeners.Remove(listener); }
  void AddModeListener(IModeGameListener& listener) { modeListeners.Add(listener); }
  void RemoveModeListener(IModeGameListener& listener) { modeListeners.Remove(listener); }
  void AddLuckySpinListener(ILuckySpinListener& listener) { luckySpinListeners.Add(listener); }
  void RemoveLuckySpinListener(ILuckySpinListener& listener) { luckySpinListeners.Remove(listener); }
  void AddParameterListener(IParameterListener& listener) { paramterListeners.Add(listener); }
  void RemoveParameterListener(IParameterListener& listener) { paramterListeners.Remove(listener); }
  void AddDateListener(IDateListener& listener) { dateListeners.Add(listener); }
  void RemoveDateListener(IDateListener& listener) { dateListeners.Remove(listener); }
  void AddLanguageListener(ILanguageListener& listener) { languageListeners.Add(listener); }
  void RemoveLanguageListener(ILanguageListener& listener) { languageListeners.Remove(listener); }
  void AddBulletListener(IBulletListener& listener) { bulletListeners.Add(listener); }
  void RemoveBulletListener(IBulletListener& listener) { bulletListeners.Remove(listener); }

  // What the game scene's controllers lend the store.

  void AddRecessionSource(IRecessionSource& source) { recessionSources.Add(source); }
  void RemoveRecessionSource(IRecessionSource& source) { recessionSources.Remove(source); }
  void AddAchievementSource(IAchievementSource& source) { achievementSources.Add(source); }
  void RemoveAchievementSource(IAchievementSource& source) { achievementSources.Remove(source); }
  /// Brings the saved levels within the tables; called by each controller once it knows its table.
  void ClampToTables(const TableLimits& limits);

  /// Run by UpdateTimerAds.
  Signal<> UpdateTimeAdsAction;
  /// For analytics: the old language and the new one, before the change.
  Signal<TypeLanguageEnum, TypeLanguageEnum> onLanguageChosen;
  /// For analytics: the day number, the modificator and its new level.
  Signal<int, ModificatorType, int> onModificatorUpgraded;

  // Money, crystals, free spins, mode counters and timers.

  Live<verdantOrb::PlayerData> PlayerData() const;

  int64_t Money() const;
  void SetMoney(int64_t money);
  void AddMoney(int64_t amount);
  bool CheckForSpend(int64_t amount) const;
  bool SpendMoney(int64_t amount);
  int64_t HardMoney() const;
  void SetHardMoney(int64_t hardMoney);
  void AddHardMoney(int64_t amount);
  bool CheckForSpendHard(int64_t amount) const;
  bool SpendHardMoney(int64_t amount);

  int LuckySpin() const;
  void AddLuckySpin(int count);
  bool CheckForSpendLuckySpin(int count) const;
  bool SpendLuckySpin(int count);
  void SetLuckySpinTime(float seconds);
  void SetLuckyDisplayTime(float seconds);
  void SetNewRewardLuckyWheel(std::vector<Live<LuckyWheelData>> rewards);

  /// Appends a record for a mode never seen.
  Live<GameModeData> GetModeInfo(ModeGame mode);
  bool IsOpenMode(ModeGame mode);
  void AddCountMode(ModeGame mode, int count);
  bool CheckForSpendMode(ModeGame mode, int count);
  bool SpendMode(ModeGame mode, int count);

  void UpdateTimerAds(float seconds);
  void SetNewTimerSale(int sale, float seconds);
  void SetNextDailyDay(engine::DateTime next, int day, bool autoSave);

  // The planet run, its days and planet values, statistics and achievement rewards.

  Live<verdantOrb::VerdantOrbData> VerdantOrbData() const;
  /// The current day number: 0 when a run starts, one more per generated day.
  int LastDay() const;
  Live<DayInfoParameters> LastDayInfo() const;
  float MainParameter() const;
  void ChangeLastMainParameter(float change, bool autoSave);
  ParameterValue GetValueParameter(ParameterType type) const;
  /// Every parameter in declaration order, then the layers.
  void InformListener();
  void InformListener(ParameterType type);
  void InformLayerListener();
  int GenerateDateId();
  /// Stores the day, tells the parameter and then the date listeners. Only the day before it is kept.
  void PushNewDay(Live<DayInfoParameters> day);
  void AddDate(int days);
  void SetNamePlanet(NamePlanet planet);
  void SetModeGame(ModeGame mode);
  void SaveStartParameters(NamePlanet planet, const RunStartInfo& mode);
  /// True for a new highest growth, unless it is the first or the planet is below its start.
  bool NewGrowth(float growth);
  void SetListMainParameters(std::vector<float> mainParameters);
  void AddListMainParameter(float mainParameter);
  /// The ten-day growth window, which feeds the growth achievements.
  void CheckAchievements(float growth);
  void CheckAchievementWin(StatisticValues statistic, float value);
  bool IsGetAchievement(AchievementNames achievement) const;
  /// `autoSave` writes at once.
  void AddGetAchievement(AchievementNames achievement, bool autoSave);
  Live<verdantOrb::StatisticGame> GetStatisticPlanet(NamePlanet planet, ModeGame mode);
  void StartStatisticPlanet(NamePlanet planet, ModeGame mode);
  void AddWinStatisticPlanet(NamePlanet planet, ModeGame mode);

  // Modificators, events and defences.

  /// None when the modificator has no entry.
  Live<ModificatorInfoData> GetModificatorInfo(ModificatorType type) const;
  Live<ModificatorInfoData> SetModificatorInfo(ModificatorType type, int level, int maxLevel);
  void UpgradeModificator(ModificatorType type);

  Live<EventInfoDate> GetEventDate(EventPlayerType type);
  int GetLevel(EventPlayerType type);
  void SetLevelEvent(EventPlayerType type, int level);
  void EventLevelUp(EventPlayerType type);
  void UnlockEvent(EventPlayerType type);
  bool IsLockEvents(EventPlayerType type) const;
  void ActivateEvent(EventPlayerType type);
  void StartEventPeriod(EventPlayerType type, int startDayId, int endDayId, int lvlStart, bool isActivate);
  bool IsUserActivateEvent(EventPlayerType type);
  Live<verdantOrb::EventActivated> GetInfoActivateEvent(EventPlayerType type);

  void ActivateEvent(EventGameType type, int startDayId, int endDayId, bool isActivate);
  Live<verdantOrb::EventGameActivated> GetInfoActivateEvent(EventGameType type);
  void SetConditionGameEventStart(float seconds, int dayCanStart);

  void SetBlockEvent(bool activate, int countDayBlock);

  void SetPartStateDefense(int currentDay, StateDefenseEnum state, PartDefenseEnum part);
  void SetShieldData(int nextDayActivate, int countDayActivity);
  void SetPlantProtectionData(int nextDayActivate, int countDayActivity);

  // Ammunition, gun, tutorial, permanent bonuses, items and loot boxes.

  Live<BulletInformation> BulletInfo() const;
  int Bullet() const;
  /// Clamped to 0 .. MaxBullet.
  void AddBullet(int count);
  bool SpendBullet(int count);
  bool CheckForSpendBullet(int count) const;
  bool IsFullBullet() const;
  void SetMaxBullet(int maxBullet);
  void CreateTimeRepairBullet();
  int64_t GetTimerBullet() const;
  void UpgradeBullet();
  void UpgradeGun();

  Live<InfoTutor> GetInfoTutor(StepTutorEnum step);
  bool IsCompletedTutor(StepTutorEnum step);
  void SetCompletedTutor(StepTutorEnum step);

  Live<BonusStaticDate> GetStaticBonusDate(BonusStaticType type);
  int GetLevel(BonusStaticType type);
  void SetLevelBonus(BonusStaticType type, int level);
  void BonusLevelUp(BonusStaticType type);

  void AddItem(ItemsTypeEnum item, EventPlayerType eventType, int count, int level);
  void RemoveItem(ItemsTypeEnum item, EventPlayerType eventType, int count, int level);
  /// None when that item, level and event is already in force.
  Live<verdantOrb::ItemActivated> ActivateItem(ItemsTypeEnum item, EventPlayerType eventType, int level,
                                               int idStartDay, int idEndDay);
  void DeactivateItem(ItemsTypeEnum item, EventPlayerType eventType);
  Live<verdantOrb::ItemActivated> GetInfoActivateItem(ItemsTypeEnum item, int level) const;

  /// The slot it went into, or -1 when every slot is taken.
  int AddBox(TypeBoxEnum box, int openSecond);
  bool RemoveBox(int id);
  void ChangeTimeBox(int idBox, int addSecond);
  Live<BoxData> GetInfoBox(int id);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  /// The result of the write under way, when it has ended or `wait` is set.
  void CollectWrite(bool wait);
  void StartWrite();
  void WritePending();
  void ShowPendingToast();
  void UseProfile(Live<GameData> profile);
  Live<GameData> NewProfile() const;
  void SetBalance(int64_t& balance, int64_t value, const ListenerList<IMoneyListener>& listeners);
  void AddBalance(int64_t& balance, int64_t amount, const ListenerList<IMoneyListener>& listeners);
  bool SpendBalance(int64_t& balance, int64_t amount, const ListenerList<IMoneyListener>& listeners);
  void Recover(bool fileExists);

  std::string profileName{kDefaultProfileName};
  bool clearProfileOnStart = false;
  Live<GameData> data = MakeLive<GameData>();
  bool dataDirty = false;
  std::optional<DefaultProfile> defaultProfile;
  ListenerList<IMoneyListener> moneyListeners;
  ListenerList<IMoneyListener> hardMoneyListeners;
  ListenerList<IModeGameListener> modeListeners;
  ListenerList<ILuckySpinListener> luckySpinListeners;
  ListenerList<IParameterListener> paramterListeners;
  ListenerList<IDateListener> dateListeners;
  ListenerList<ILanguageListener> languageListeners;
  ListenerList<IBulletListener> bulletListeners;
  ListenerList<IRecessionSource> recessionSources;
  ListenerList<IAchievementSource> achievementSources;
  /// Scratch queue of the ten-day growth window.
  std::deque<Live<GrowthLastDay>> LastDeathTenDays;
  engine::DateTime currentDate;

  engine::BackgroundWriter writer;
  /// Real time at which the deferred save is due.
  double saveDueAt = 0;
  /// Nothing is written before a profile was loaded or made, so the constructor's one never replaces a file.
  bool hasProfile = false;
  /// The file on the disk could not be read and could not be moved aside: it must not become the backup.
  bool fileIsDamaged = false;
  bool isWriteFailing = false;
  std::string pendingToastKey;
};

}  // namespace verdantOrb
