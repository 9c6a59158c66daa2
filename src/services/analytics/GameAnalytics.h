// The game's analytics events, one operation each. Every event ends with the program's version.
#pragma once

#include <cstdint>
#include <string>

#include "core/data/GameEnums.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/WatchAdsType.h"

namespace verdantOrb {

// Holds static operations only, so callers need no object; arguments are turned into properties
// and the service is looked up at each send.
class GameAnalytics {
 public:
  // Its only property is the version that Send appends; AnalyticsClient::Start calls it after
  // initialising the service.
  static void StartSession();
  static void OpenShop(int dayId);
  // Connected directly to GameManager::onNewGame, so its parameters must keep matching what that
  // signal passes.
  static void StartNewGame(NamePlanet planet, ModeGame mode);
  // The hardMoney amount stays 64 bits wide up to the service.
  static void WinGame(NamePlanet planet, ModeGame mode, int lastDayId, int64_t hardMoney);
  static void LoseGame(NamePlanet planet, ModeGame mode, int lastDayId, int64_t hardMoney);
  static void StartWatchAdsReward(WatchAdsTypeEnum type, int idDay);
  static void StartEvent(int lastDayId, EventPlayerType type, ModeGame mode, int lvlEvent);
  static void UpgradeEvent(int lastDayId, EventPlayerType type, ModeGame mode, int lvlEvent);
  // Sent as SPEED_UPGRADE_EVENT, which differs from the method's name.
  static void SpeedingUpgradeEvent(int lastDayId, EventPlayerType type, ModeGame mode, int lvlEvent);
  static void UpgradeMod(int lastDayId, ModificatorType type, ModeGame mode, int lvl);
  static void InfoLastDay(int idDay, float mainValue, float delta, int64_t money, int64_t hardMoney);
  // Takes names rather than enumeration members; AnalyticsClient converts both with NameOf.
  static void ChangeLanguage(const std::string& last, const std::string& next);
  static void EndStepTutor(StepTutorEnum step);
  static void UpgradeBulletGun(int idDay, int lvl);
  static void UpgradeGun(int idDay, int lvl);
  static void SpinReward(RewardTypeEnum type, int count, int luckySpin);
  static void OpenBox(int lastDayId, TypeBoxEnum box);
  static void UseItem(ItemsTypeEnum item, EventPlayerType eventType, int level, int idDay);
  static void CreateItem(ItemsTypeEnum item, int level, int idDay);

  /// Adds the version, hands the event to the service when there is one, and logs its name.
  static void Send(const std::string& name, EventProperties properties, const std::string& logTail = {});
};

}  // namespace verdantOrb
