/*
 * Passes the game's signals on to analytics: Start readies the service that Use stored and opens
 * the session, while ListenToGame ties three signals to GameAnalytics calls.
 */
#include "services/analytics/AnalyticsClient.h"

#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "services/analytics/GameAnalytics.h"

namespace verdantOrb {

void AnalyticsClient::OnCreate() { node.KeepAcrossScenes(); }

void AnalyticsClient::Start(const std::string& apiKey) {
  if (!service || apiKey.empty()) return;
  service->SetLogging(false);
  service->Initialize(apiKey);
  GameAnalytics::StartSession();
}

void AnalyticsClient::ListenToGame() {
  GameManager::onNewGame.Connect(*this, &GameAnalytics::StartNewGame);
  DataManager& data = DataManager::Instance();
  data.onLanguageChosen.Connect(*this, [](TypeLanguageEnum last, TypeLanguageEnum next) {
    GameAnalytics::ChangeLanguage(NameOf(last), NameOf(next));
  });
  data.onModificatorUpgraded.Connect(*this, [](int day, ModificatorType type, int level) {
    // The signal carries no mode, so the current one is read when the signal arrives.
    GameAnalytics::UpgradeMod(day, type, GameManager::Instance().CurrentModeGame, level);
  });
}

}  // namespace verdantOrb
