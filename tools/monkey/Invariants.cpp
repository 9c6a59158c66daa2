#include "monkey/Invariants.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "app/LoadingScene.h"
#include "core/data/DataManager.h"
#include "core/data/SaveFormat.h"
#include "core/data/SavedDate.h"
#include "core/game/GameManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/SituationalTips.h"
#include "engine/base/TypeName.h"
#include "game/VerdantGame.h"
#include "screens/menu/ScreenMenu.h"
#include "services/ads/AdmobController.h"
#include "services/ads/RewardedAds.h"

namespace monkey {
namespace {

using verdantOrb::DataManager;
using verdantOrb::GameManager;
using verdantOrb::GUIController;
using verdantOrb::VerdantGame;

/// A float written in place of a non-finite one is the largest finite float.
constexpr double kLargestSavedFloat = 3.0e38;

/// Counts and balances: a negative one is a fault wherever it is saved.
const std::set<std::string, std::less<>> kNeverNegative = {
    "Money",          "HardMoney", "LuckySpins", "count",        "countMode", "Bullet",
    "MaxBullet",      "Lvl",       "Level",      "LvlGun",       "LvlBullet", "CountStartGame",
    "CountCompleted", "Day",       "lvl",        "openingSecond"};

bool IsLargest(const nlohmann::json& value) {
  if (!value.is_number_float()) return false;
  const double number = value.get<double>();
  return !std::isfinite(number) || std::abs(number) >= kLargestSavedFloat;
}

template <class Visit>
void ForEachPlace(const nlohmann::json& value, const std::string& path, const Visit& visit) {
  visit(path, value);
  if (value.is_object()) {
    for (const auto& [key, item] : value.items()) ForEachPlace(item, path + "/" + key, visit);
  } else if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i) ForEachPlace(value[i], fmt::format("{}/{}", path, i), visit);
  }
}

std::string KeyOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool IsShownScreen(verdantOrb::GUIScreen& screen) {
  return screen.IsShowed() && screen.Root().IsActiveInTree();
}

}  // namespace

Places LargestFloats(const std::string& json) {
  Places places;
  const auto parsed = nlohmann::json::parse(json, nullptr, false);
  ForEachPlace(parsed, "", [&](const std::string& path, const nlohmann::json& value) {
    if (IsLargest(value)) places.insert(path);
  });
  return places;
}

Breach CheckSavedNumbers(const std::string& json, const Places& known) {
  const auto parsed = nlohmann::json::parse(json, nullptr, false);
  if (parsed.is_discarded()) return "the saved profile is not JSON";
  std::vector<std::string> found;
  ForEachPlace(parsed, "", [&](const std::string& path, const nlohmann::json& value) {
    if (value.is_number() && kNeverNegative.contains(KeyOf(path)) && value.get<double>() < 0)
      found.push_back(fmt::format("{} is negative: {}", path, value.dump()));
    if (IsLargest(value) && !known.contains(path) &&
        !known.contains(path.substr(0, path.rfind('/') + 1) + "*"))
      found.push_back(fmt::format("{} is not a finite number: {}", path, value.dump()));
  });
  if (found.empty()) return {};
  std::string all = "the saved profile holds bad numbers:";
  for (size_t i = 0; i < found.size() && i < 5; ++i) all += " " + found[i] + ";";
  return all;
}

Breach CompareProfiles(const std::string& expected, const std::string& actual) {
  if (expected == actual) return {};
  size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  const size_t from = at > 60 ? at - 60 : 0;
  return fmt::format("they differ at {}: \"{}\" against \"{}\"", at, expected.substr(from, 120),
                     actual.substr(from, 120));
}

Breach CheckRoundTrip(const std::string& json) {
  const auto loaded = verdantOrb::SaveFormat::FromJson(json);
  if (!loaded) return "the saved profile does not load back";
  if (Breach why = CompareProfiles(json, verdantOrb::SaveFormat::ToJson(*loaded)))
    return "the saved profile loads back different: " + *why;
  return {};
}

void Watcher::WatchRun() {
  if (!VerdantGame::IsAwake()) return;
  VerdantGame& scene = VerdantGame::Instance();
  if (watchedGame.Get() == &scene) return;
  watchedGame = &scene;
  const auto ended = [this](bool won) {
    const int64_t run = DataManager::Instance().VerdantOrbData()->StartDate;
    ++ledger.runsEnded;
    if (++ledger.endsByRun[run] > 1 && !pendingBreach)
      pendingBreach = fmt::format("the run started at {} ended {} times, now {}", run, ledger.endsByRun[run],
                                  won ? "won" : "lost");
  };
  scene.ClickerController().onRunWon.Connect(*this, [ended] { ended(true); });
  scene.ClickerController().onRunLost.Connect(*this, [ended] { ended(false); });
  auto& rewards = scene.RewardController();
  rewards.onFlight.Connect(*this,
                           [this](verdantOrb::RewardTypeEnum, const std::string&) { ++ledger.rewardsPaid; });
  rewards.onItemReward.Connect(*this, [this](verdantOrb::ItemsTypeEnum, int, verdantOrb::EventPlayerType,
                                             int) { ++ledger.rewardsPaid; });
  rewards.onBoxReward.Connect(*this, [this](verdantOrb::TypeBoxEnum) { ++ledger.rewardsPaid; });
  rewards.onSpinsReward.Connect(*this, [this](int) { ++ledger.rewardsPaid; });
}

bool Watcher::IsGamePaused() const { return WhyPaused().has_value(); }

std::optional<std::string> Watcher::WhyPaused() const {
  if (game.HasQuit() || game.Game().scenes.CurrentName() != verdantOrb::LoadingScene::GAME_SCENE_NAME)
    return "not in the game";
  if (!VerdantGame::IsAwake() || !VerdantGame::Instance().IsStarted()) return "the game has not started";
  if (VerdantGame::Instance().ClickerController().IsRunEnded()) return "the run has ended";
  // Set only as the scene to the menu is asked for; the scene changes on the next frame.
  if (GameManager::Instance().CurrentStateGame == verdantOrb::StateGameEnum::Menu)
    return "on the way to the menu";
  if (auto* loading = game.Game().scenes.FindFirst<verdantOrb::LoadingScene>();
      loading && loading->node.IsActiveInTree())
    return "loading";
  if (GUIController::IsAwake()) {
    for (verdantOrb::GUIScreen* screen : GUIController::Instance().Screens()) {
      if (screen->guiLayer >= verdantOrb::ScreenLayer::Popup && IsShownScreen(*screen))
        return engine::ShortTypeName(typeid(*screen));
    }
  }
  if (verdantOrb::SituationalTipsController::IsAwake() &&
      verdantOrb::SituationalTipsController::Instance().IsTipShowing())
    return "a tip";
  if (verdantOrb::AdmobController::IsShowing()) return "a fake ad";
  if (verdantOrb::RewardedAds::IsAwake() && verdantOrb::RewardedAds::Instance().IsVideoRequested())
    return "a rewarded video";
  if (adCard && adCard->IsActiveInTree()) return "an ad";
  return {};
}

bool Watcher::IsAtMenu() const {
  if (game.HasQuit() || game.Game().scenes.CurrentName() != verdantOrb::LoadingScene::MENU_SCENE_NAME)
    return false;
  if (!GameManager::IsAwake() ||
      GameManager::Instance().CurrentStateGame != verdantOrb::StateGameEnum::MainMenu)
    return false;
  auto* menu = GUIController::IsAwake()
                   ? GUIController::Instance().FoundScreen(typeid(verdantOrb::ScreenMenu))
                   : nullptr;
  return menu && IsShownScreen(*menu);
}

std::string Watcher::Where() const {
  std::string where = fmt::format("scene {}", game.Game().scenes.CurrentName());
  if (GameManager::IsAwake())
    where += fmt::format(", state {}", engine::NameOf(GameManager::Instance().CurrentStateGame));
  where += fmt::format(", time scale {}", game.Game().clock.TimeScale());
  if (GUIController::IsAwake()) {
    where += ", screens";
    for (verdantOrb::GUIScreen* screen : GUIController::Instance().Screens()) {
      if (IsShownScreen(*screen)) where += " " + engine::ShortTypeName(typeid(*screen));
    }
  }
  if (verdantOrb::SituationalTipsController::IsAwake() &&
      verdantOrb::SituationalTipsController::Instance().IsTipShowing())
    where += ", a tip";
  if (adCard && adCard->IsActiveInTree()) where += ", an ad";
  if (DataManager::IsAwake())
    where += fmt::format(", day {}, money {}, crystals {}", DataManager::Instance().LastDay(),
                         DataManager::Instance().Money(), DataManager::Instance().HardMoney());
  return where;
}

Breach Watcher::CheckDailyBonus(const std::string& next, int day) {
  // A bonus taken moves the cycle on by one day, and may only be taken once it has fallen due since the last
  // one: the clock has reached the time it was due at, or the cycle was started again.
  const std::optional<int> before = std::exchange(ledger.dailyDay, day);
  const std::string dueBefore = std::exchange(ledger.dailyNext, next);
  const auto due = verdantOrb::ParseSavedDateText(dueBefore);
  const bool isDueNow = !due || verdantOrb::ProfileNow() >= *due;
  if (!before || day < *before) {
    ledger.isDailyDue = true;
    return {};
  }
  if (day == *before) {
    ledger.isDailyDue = ledger.isDailyDue || isDueNow;
    return {};
  }
  ++ledger.dailyBonuses;
  const bool wasDue = std::exchange(ledger.isDailyDue, false) || isDueNow;
  if (day > *before + 1) return fmt::format("the daily bonus was taken {} times at once", day - *before);
  if (!wasDue)
    return fmt::format("the daily bonus of cycle day {} was taken {:.0f} s before it fell due", day,
                       *due - verdantOrb::ProfileNow());
  return {};
}

Breach Watcher::CheckLoading() {
  // The longest loading path takes 6 s; an interstitial over it waits for the player, so it does not count.
  constexpr double kLongestSeconds = 30;
  auto* loading = game.HasQuit() ? nullptr : game.Game().scenes.FindFirst<verdantOrb::LoadingScene>();
  const bool isAdUp = (adCard && adCard->IsActiveInTree()) || verdantOrb::AdmobController::IsShowing();
  if (!loading || !loading->node.IsActiveInTree() || isAdUp) {
    loadingSince.reset();
    return {};
  }
  const double now = game.Game().clock.RealTime();
  if (!loadingSince || loadingSeen.Get() != loading) loadingSince = now;
  loadingSeen = loading;
  if (now - *loadingSince <= kLongestSeconds) return {};
  return fmt::format("a loading view has been up for {:.0f} s", now - *loadingSince);
}

Breach Watcher::AfterAction() {
  if (!adCard) {
    if (engine::Widget* card = game.Find("DeviceAdCard")) adCard = card;
  }
  WatchRun();
  if (pendingBreach) return std::exchange(pendingBreach, std::nullopt);
  if (Breach why = CheckLoading()) return why;
  if (DataManager::IsAwake()) {
    const DataManager& store = DataManager::Instance();
    if (store.Money() < 0) return fmt::format("the money is negative: {}", store.Money());
    if (store.HardMoney() < 0) return fmt::format("the crystals are negative: {}", store.HardMoney());
    if (store.LuckySpin() < 0) return fmt::format("the free spins are negative: {}", store.LuckySpin());
    if (store.Bullet() < 0) return fmt::format("the bullets are negative: {}", store.Bullet());
    const auto daily = store.PlayerData()->DailyReward;
    if (Breach why = CheckDailyBonus(daily->NextDaySession, daily->Day)) return why;
  }
  if (!IsGamePaused()) {
    ++ledger.runningChecks;
    const auto state = GameManager::Instance().CurrentStateGame;
    const float scale = game.Game().clock.TimeScale();
    if (state != verdantOrb::StateGameEnum::Game || scale != 1)
      return fmt::format("the game runs with nothing over it, but its state is {} and its time scale {}",
                         engine::NameOf(state), scale);
  }
  return {};
}

Breach Watcher::CheckProfile(const Places& known) {
  if (!DataManager::IsAwake()) return {};
  const std::string json = verdantOrb::SaveFormat::ToJson(*DataManager::Instance().GetCurrentData());
  if (Breach why = CheckSavedNumbers(json, known)) return why;
  return CheckRoundTrip(json);
}

}  // namespace monkey
