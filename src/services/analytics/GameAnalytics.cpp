/*
 * Turns game moments into named events with ordered properties. The public operations build their
 * property lists, some through the two shared helpers, and all end in Send, which appends the
 * version, passes the event to a service if one exists and writes the log. No state is kept here,
 * so an event sent before a service is given is logged but not stored for later.
 */
#include "services/analytics/GameAnalytics.h"

#include "core/helpers/ApplicationExt.h"
#include "services/analytics/AnalyticsClient.h"

namespace verdantOrb {
namespace {

// Wraps an enumeration member as its name, so renaming a member changes the value that analytics
// receives.
template <NamedEnum E>
EventValue Member(E value) {
  return NameOf(value);
}

// Shared by WinGame and LoseGame, so that both ends of a run carry the same properties in the same
// order and differ in name only.
void SendRunEnd(const std::string& name, NamePlanet planet, ModeGame mode, int lastDayId, int64_t hardMoney) {
  GameAnalytics::Send(name, {{"PLANET", Member(planet)},
                             {"MODE_GAME", Member(mode)},
                             {"DAY", lastDayId},
                             {"HARD_MONEY", hardMoney}});
}

// The three player-event operations share this. The type and mode arguments come in the opposite
// order to the properties: the mode is sent first and the type third.
void SendEventOfPlayer(const std::string& name, int lastDayId, EventPlayerType type, ModeGame mode,
                       int level) {
  GameAnalytics::Send(
      name, {{"MODE_GAME", Member(mode)}, {"DAY", lastDayId}, {"EVENT", Member(type)}, {"EVENT_LVL", level}});
}

}  // namespace

// The list is taken by value, so the version can be appended without touching the caller's copy.
void GameAnalytics::Send(const std::string& name, EventProperties properties, const std::string& logTail) {
  properties.emplace_back("APP_VERSION", ApplicationExt::version());
  // Instance is reached only after IsAwake has answered true, and Service may still be null until
  // Use is called.
  if (AnalyticsClient::IsAwake()) {
    if (IAnalyticsService* service = AnalyticsClient::Instance().Service())
      service->LogEvent(name, properties);
  }
  Log::Info("EVENT: {}{}", name, logTail);
}

void GameAnalytics::StartSession() { Send("START_SESSION", {}); }

void GameAnalytics::OpenShop(int dayId) { Send("OPEN_SCREEN_SHOP", {{"DAY", dayId}}); }

void GameAnalytics::StartNewGame(NamePlanet planet, ModeGame mode) {
  Send("NEW_GAME", {{"PLANET", Member(planet)}, {"MODE_GAME", Member(mode)}});
}

void GameAnalytics::WinGame(NamePlanet planet, ModeGame mode, int lastDayId, int64_t hardMoney) {
  SendRunEnd("WIN_GAME", planet, mode, lastDayId, hardMoney);
}

void GameAnalytics::LoseGame(NamePlanet planet, ModeGame mode, int lastDayId, int64_t hardMoney) {
  SendRunEnd("LOSE_GAME", planet, mode, lastDayId, hardMoney);
}

void GameAnalytics::StartWatchAdsReward(WatchAdsTypeEnum type, int idDay) {
  // Send puts no separator between name and tail, so the tail brings its own space: for StartSpin
  // the log reads "EVENT: START_WATCH_ADS_REWARD StartSpin".
  Send("START_WATCH_ADS_REWARD", {{"TYPE", Member(type)}, {"DAY", idDay}}, " " + NameOf(type));
}

void GameAnalytics::StartEvent(int lastDayId, EventPlayerType type, ModeGame mode, int lvlEvent) {
  SendEventOfPlayer("START_EVENT", lastDayId, type, mode, lvlEvent);
}

void GameAnalytics::UpgradeEvent(int lastDayId, EventPlayerType type, ModeGame mode, int lvlEvent) {
  SendEventOfPlayer("UPGRADE_EVENT", lastDayId, type, mode, lvlEvent);
}

void GameAnalytics::SpeedingUpgradeEvent(int lastDayId, EventPlayerType type, ModeGame mode, int lvlEvent) {
  SendEventOfPlayer("SPEED_UPGRADE_EVENT", lastDayId, type, mode, lvlEvent);
}

void GameAnalytics::UpgradeMod(int lastDayId, ModificatorType type, ModeGame mode, int lvl) {
  Send("UPGRADE_MODIFICATOR", {{"MODE_GAME", Member(mode)},
                               {"DAY", lastDayId},
                               {"MODIFICATOR", Member(type)},
                               {"MODIFICATOR_LVL", lvl}});
}

void GameAnalytics::InfoLastDay(int idDay, float mainValue, float delta, int64_t money, int64_t hardMoney) {
  Send("LAST_DAY", {{"DAY", idDay},
                    {"MAIN_VALUE", mainValue},
                    {"DELTA", delta},
                    {"MONEY", money},
                    {"HARD_MONEY", hardMoney}});
}

void GameAnalytics::ChangeLanguage(const std::string& last, const std::string& next) {
  Send("CHANGE_LANGUAGE", {{"LAST", last}, {"NEW", next}});
}

void GameAnalytics::EndStepTutor(StepTutorEnum step) { Send("TUTOR_STEP", {{"STEP", Member(step)}}); }

void GameAnalytics::UpgradeBulletGun(int idDay, int lvl) {
  Send("UPGRADE_BULLET_GUN", {{"DAY", idDay}, {"LVL", lvl}});
}

void GameAnalytics::UpgradeGun(int idDay, int lvl) { Send("UPGRADE_GUN", {{"DAY", idDay}, {"LVL", lvl}}); }

// The count travels as VALUE_REWARD and luckySpin as COUNT_SPINS.
void GameAnalytics::SpinReward(RewardTypeEnum type, int count, int luckySpin) {
  Send("SPIN_WHEEL", {{"REWARD", Member(type)}, {"VALUE_REWARD", count}, {"COUNT_SPINS", luckySpin}});
}

void GameAnalytics::OpenBox(int lastDayId, TypeBoxEnum box) {
  Send("OPEN_BOX", {{"BOX", Member(box)}, {"DAY", lastDayId}});
}

// The event kind travels as EVENT_TYPE here, but as EVENT in the player events.
void GameAnalytics::UseItem(ItemsTypeEnum item, EventPlayerType eventType, int level, int idDay) {
  Send("USE_ITEM",
       {{"ITEM", Member(item)}, {"EVENT_TYPE", Member(eventType)}, {"LEVEL", level}, {"DAY", idDay}});
}

void GameAnalytics::CreateItem(ItemsTypeEnum item, int level, int idDay) {
  Send("CREATE_ITEM", {{"ITEM", Member(item)}, {"LEVEL", level}, {"DAY", idDay}});
}

}  // namespace verdantOrb
