/*
 * Checks a running game and its saved profile against rules and tells the first one broken as
 * text. Two paths lead to a breach: AfterFrame runs on every frame and can only leave what it
 * finds in pendingBreach, as the signal handlers do, while AfterAction is called between actions,
 * hands that out first and then checks the state itself. The profile checks work on JSON text
 * alone and can be used without a Watcher. Counts and dates that must outlive one start of the
 * game are kept in the Ledger, which the caller owns.
 */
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
#include "core/screens/ScreenMessageExit.h"
#include "core/screens/SituationalTips.h"
#include "engine/base/TypeName.h"
#include "game/VerdantGame.h"
#include "screens/bars/ScreenBottomBar.h"
#include "screens/menu/ScreenMenu.h"
#include "services/ads/AdmobController.h"
#include "services/ads/RewardedAds.h"
#include "services/rateus/RateUsManager.h"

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
  // The parent is visited before its items, and the root has the empty path: {"a":[1,2]} gives "",
  // "/a", "/a/0" and "/a/1".
  visit(path, value);
  if (value.is_object()) {
    for (const auto& [key, item] : value.items()) ForEachPlace(item, path + "/" + key, visit);
  } else if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i) ForEachPlace(value[i], fmt::format("{}/{}", path, i), visit);
  }
}

// An item of an array has its index as key, so "/x/3" gives "3". For the root's empty path rfind
// gives npos, and npos + 1 wraps to 0, which returns the path whole.
std::string KeyOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool IsShownScreen(verdantOrb::GUIScreen& screen) {
  return screen.IsShowed() && screen.Root().IsActiveInTree();
}

template <class T>
bool IsShownScreen() {
  if (!GUIController::IsAwake()) return false;
  T* screen = GUIController::Instance().FoundScreen<T>();
  return screen && screen->IsShowed();
}

constexpr std::string_view kAdCard = "the ad card";
constexpr std::string_view kFakeAd = "the fake ad";
constexpr std::string_view kVideo = "a rewarded video";
/// The video's result is handed over once its reward is earned, with the card still up: what the reward
/// opens or closes beneath it is the reward, granted.
constexpr std::string_view kEarnedVideo = "a rewarded video with its reward earned";
constexpr std::string_view kRateUs = "the rate-us window";
constexpr std::string_view kQuitDialog = "the quit dialog";

/// The screens of the bottom bar's tabs, each named "Screen" and the tab's name after "Button".
const std::vector<std::string> kTabScreens = {"ScreenModificators",  "ScreenEvents",
                                              "ScreenModeDestroyer", "ScreenStorage",
                                              "ScreenAchievement",   "ScreenShop"};

// Drops the six letters of "Screen": "ScreenShop" becomes "ButtonShop". The names in kTabScreens
// must keep that prefix.
std::string TabOf(const std::string& screen) { return "Button" + screen.substr(6); }

std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : " and ") + name;
  return joined.empty() ? "nothing" : joined;
}

/// The names in `from` that are not in `other`.
std::vector<std::string> Missing(const std::vector<std::string>& from,
                                 const std::vector<std::string>& other) {
  std::vector<std::string> missing;
  // The order of `from` is kept, so the result can go into a message as it is.
  std::ranges::copy_if(from, std::back_inserter(missing),
                       [&](const std::string& name) { return !std::ranges::count(other, name); });
  return missing;
}

}  // namespace

Places LargestFloats(const std::string& json) {
  Places places;
  // With exceptions turned off, text that is not JSON gives a discarded value, which is neither a
  // number nor a container, so the result is an empty set.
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
    // Goes by the last key alone, wherever it stands in the profile, so a new field that shares
    // one of these names is checked too.
    if (value.is_number() && kNeverNegative.contains(KeyOf(path)) && value.get<double>() < 0)
      found.push_back(fmt::format("{} is negative: {}", path, value.dump()));
    if (IsLargest(value) && !known.contains(path) &&
        !known.contains(path.substr(0, path.rfind('/') + 1) + "*"))
      found.push_back(fmt::format("{} is not a finite number: {}", path, value.dump()));
  });
  if (found.empty()) return {};
  std::string all = "the saved profile holds bad numbers:";
  // Names five places at the most, since one bad value may have spread over a long list.
  for (size_t i = 0; i < found.size() && i < 5; ++i) all += " " + found[i] + ";";
  return all;
}

Breach CompareProfiles(const std::string& expected, const std::string& actual) {
  if (expected == actual) return {};
  size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  // Starts up to 60 characters before the difference: at 100 the excerpt covers 40 to 159, at 20
  // it begins at 0. When one text is the beginning of the other, `at` is the length of the
  // shorter, so substr stays within both.
  const size_t from = at > 60 ? at - 60 : 0;
  return fmt::format("they differ at {}: \"{}\" against \"{}\"", at, expected.substr(from, 120),
                     actual.substr(from, 120));
}

Breach CheckRoundTrip(const std::string& json) {
  const auto loaded = verdantOrb::SaveFormat::FromJson(json);
  if (!loaded) return "the saved profile does not load back";
  // The comparison is of text, byte by byte, so the JSON given must already be in the form ToJson
  // writes; other spacing would count as a difference.
  if (Breach why = CompareProfiles(json, verdantOrb::SaveFormat::ToJson(*loaded)))
    return "the saved profile loads back different: " + *why;
  return {};
}

Watcher::Watcher(playtest::Playtest& game, Ledger& ledger) : game(game), ledger(ledger) {
  // The callback holds `this`, which is why a Watcher cannot be copied, why its destructor takes
  // the callback away, and why it must be destroyed before the game it watches.
  game.afterFrame = [this] { AfterFrame(); };
}

Watcher::~Watcher() { game.afterFrame = {}; }

std::vector<std::string> Watcher::OverlaysUp() const {
  std::vector<std::string> up;
  if (adCard && adCard->IsActiveInTree()) {
    // The rewarded card counts down to its reward; the interstitial closes at once.
    const engine::Node* countdown = adCard->TryFind("countdownText");
    const engine::Node* collect = adCard->TryFind("collectButton");
    // Without a running countdown the card is an interstitial. With one it is a video, and the
    // collect button showing means that its reward is earned.
    if (!countdown || !countdown->IsActiveSelf()) {
      up.emplace_back(kAdCard);
    } else {
      up.emplace_back(collect && collect->IsActiveSelf() ? kEarnedVideo : kVideo);
    }
  }
  if (verdantOrb::AdmobController::IsShowing()) up.emplace_back(kFakeAd);
  if (IsShownScreen<verdantOrb::RateUsManager>()) up.emplace_back(kRateUs);
  // Read from the flag and not from the screen, since the dialog is shown for some frames before
  // it stops the time.
  if (isQuitDialogHolding) up.emplace_back(kQuitDialog);
  return up;
}

Watcher::Beneath Watcher::LookBeneath() const {
  Beneath beneath{.overlays = OverlaysUp(),
                  .scene = game.Game().scenes.CurrentName(),
                  .timeScale = game.Game().clock.TimeScale()};
  // The screens are listed only under an overlay, as nothing is compared without one.
  if (beneath.overlays.empty()) return beneath;
  if (!GUIController::IsAwake()) return beneath;
  for (verdantOrb::GUIScreen* screen : GUIController::Instance().Screens()) {
    // These two are overlays themselves; listed here, their own coming and going would look like a
    // screen changing beneath.
    if (!screen->IsShowed() || dynamic_cast<verdantOrb::ScreenMessageExit*>(screen) ||
        dynamic_cast<verdantOrb::RateUsManager*>(screen))
      continue;
    beneath.screens.push_back(engine::ShortTypeName(typeid(*screen)));
  }
  return beneath;
}

void Watcher::AfterFrame() {
  const float scale = game.Game().clock.TimeScale();
  // The dialog stops the time once it has grown in, and keeps it stopped until it goes.
  isQuitDialogHolding = IsShownScreen<verdantOrb::ScreenMessageExit>() && (isQuitDialogHolding || scale == 0);
  // Has to follow the update of isQuitDialogHolding, which OverlaysUp reads.
  Beneath now = LookBeneath();
  // Forgetting the last frame makes the next frame with an overlay a new starting point. While a
  // breach waits to be fetched nothing more is watched, so the first one is not overwritten by
  // what follows from it.
  if (now.overlays.empty() || pendingBreach) {
    lastBeneath.reset();
    return;
  }
  ++ledger.overlayFrames;
  // Counts an overlay on the frame it comes up, not on each frame it stays: if the ad card is up
  // and the quit dialog joins it, only the dialog is added.
  for (const std::string& overlay :
       Missing(now.overlays, lastBeneath ? lastBeneath->overlays : Beneath{}.overlays))
    ++ledger.overlaysMet[overlay];
  const std::string under = Joined(now.overlays);
  // The rate-us window alone may leave the time running; together with another overlay it may not.
  const bool stopsTime = now.overlays != std::vector<std::string>{std::string(kRateUs)};
  if (stopsTime && now.timeScale != 0) {
    // This rule and the next need only the present frame. Those after them need a last frame with
    // the same overlays in the same scene, so the frame on which an overlay comes or goes is not
    // compared.
    pendingBreach = fmt::format("under {} the time scale is {}", under, now.timeScale);
  } else if (std::ranges::count(now.overlays, kRateUs) && GameManager::IsAwake() &&
             GameManager::Instance().CurrentStateGame != verdantOrb::StateGameEnum::Pause) {
    pendingBreach = fmt::format("under {} the game state is {}", under,
                                engine::NameOf(GameManager::Instance().CurrentStateGame));
  } else if (lastBeneath && lastBeneath->overlays == now.overlays && lastBeneath->scene == now.scene &&
             now.overlays != std::vector<std::string>{std::string(kEarnedVideo)}) {
    // A scene asked for as the overlay came, by the tap that brought it, loads beneath it: the ads are
    // kept across scenes.
    const auto opened = Missing(now.screens, lastBeneath->screens);
    const auto closed = Missing(lastBeneath->screens, now.screens);
    if (!opened.empty() || !closed.empty()) {
      pendingBreach = fmt::format("under {} {} opened and {} closed", under, Joined(opened), Joined(closed));
    } else if (!stopsTime && now.timeScale != lastBeneath->timeScale) {
      // Reached only under the rate-us window alone, since the other overlays have already been
      // held to a time scale of 0.
      pendingBreach = fmt::format("under {} the time scale went from {} to {}", under, lastBeneath->timeScale,
                                  now.timeScale);
    }
  }
  // Each frame is compared with the one before it, so a change is reported on the frame it
  // happens.
  lastBeneath = std::move(now);
}

Breach Watcher::CheckTabs() {
  auto* bar = GUIController::IsAwake() ? GUIController::Instance().FoundScreen<verdantOrb::ScreenBottomBar>()
                                       : nullptr;
  // With something over the play, or no bar or tab screen, the rule does not apply. This is
  // counted apart from the real checks, so that a run in which the rule was hardly tested can be
  // told from one that passed.
  if (IsGamePaused() || !bar || !bar->IsShowed() || !bar->CurrentScreen()) {
    ++ledger.tabChecksCovered;
    return {};
  }
  ++ledger.tabChecks;
  std::vector<std::string> inView;
  for (const std::string& screen : game.VisibleScreens()) {
    if (std::ranges::count(kTabScreens, screen)) inView.push_back(screen);
  }
  std::vector<std::string> marked;
  for (const std::string& screen : kTabScreens) {
    // For "ScreenShop" this is "ScreenBottomBar/ButtonShop/mark".
    const engine::Widget* mark = game.Find("ScreenBottomBar/" + TabOf(screen) + "/mark");
    // A mark that has faded out may still be active, so its alpha is asked too.
    if (mark && mark->IsActiveInTree() && mark->EffectiveAlpha() > 0.01f) marked.push_back(TabOf(screen));
  }
  // The whole list is compared, so a second mark breaks the rule just as a missing or wrong one
  // does.
  if (inView.size() == 1 && marked == std::vector<std::string>{TabOf(inView.front())}) return {};
  return fmt::format("after a tab or shop entry {} in view, and {} marked", Joined(inView), Joined(marked));
}

void Watcher::WatchRun() {
  if (!VerdantGame::IsAwake()) return;
  VerdantGame& scene = VerdantGame::Instance();
  // The signals are connected once for each game scene. AfterAction comes here every time, and
  // connecting again would count one end several times and report it as a breach.
  if (watchedGame.Get() == &scene) return;
  watchedGame = &scene;
  // Runs are told apart by their saved start date and counted in the Ledger, so a run that ends,
  // is loaded again after a restart and ends once more is caught: the count goes from 1 to 2.
  const auto ended = [this](bool won) {
    const int64_t run = DataManager::Instance().VerdantOrbData()->StartDate;
    ++ledger.runsEnded;
    if (++ledger.endsByRun[run] > 1 && !pendingBreach)
      pendingBreach = fmt::format("the run started at {} ended {} times, now {}", run, ledger.endsByRun[run],
                                  won ? "won" : "lost");
  };
  // `ended` is captured by copy, because the local one is gone when WatchRun returns and the
  // signal fires later.
  scene.ClickerController().onRunWon.Connect(*this, [ended] { ended(true); });
  scene.ClickerController().onRunLost.Connect(*this, [ended] { ended(false); });
  // Asks for the overlays at the moment the day passes, which a look after the frame could miss.
  scene.ClickerController().onNewDay.Connect(*this, [this](const verdantOrb::DayInfoParameters&) {
    if (const auto up = OverlaysUp(); !up.empty() && !pendingBreach)
      pendingBreach = fmt::format("day {} passed under {}", DataManager::Instance().LastDay(), Joined(up));
  });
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
  // The order of these tests matters. Those of the scene and of the started game come first, and
  // only after them are the run and the game state asked for; the first reason found is the
  // answer.
  if (game.HasQuit() || game.Game().scenes.CurrentName() != verdantOrb::LoadingScene::GAME_SCENE_NAME)
    return "not in the game";
  if (!VerdantGame::IsAwake() || !VerdantGame::Instance().IsStarted()) return "the game has not started";
  if (VerdantGame::Instance().ClickerController().IsRunEnded()) return "the run has ended";
  // Set only as the scene to the menu is asked for; the scene changes on the next frame.
  if (GameManager::Instance().CurrentStateGame == verdantOrb::StateGameEnum::Menu)
    return "on the way to the menu";
  // The run is being left: the menu is shown over it and the bar goes, until the scene changes.
  if (IsShownScreen<verdantOrb::ScreenMenu>()) return "leaving the run";
  if (auto* loading = game.Game().scenes.FindFirst<verdantOrb::LoadingScene>();
      loading && loading->node.IsActiveInTree())
    return "loading";
  if (GUIController::IsAwake()) {
    for (verdantOrb::GUIScreen* screen : GUIController::Instance().Screens()) {
      // Screens on lower layers belong to normal play and do not pause it.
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
  // The scene, the game state and the shown menu must all agree, so a menu that is still coming or
  // already going does not count.
  if (!GameManager::IsAwake() ||
      GameManager::Instance().CurrentStateGame != verdantOrb::StateGameEnum::MainMenu)
    return false;
  auto* menu = GUIController::IsAwake()
                   ? GUIController::Instance().FoundScreen(typeid(verdantOrb::ScreenMenu))
                   : nullptr;
  return menu && IsShownScreen(*menu);
}

std::string Watcher::Where() const {
  // Each further part is added only while its owner is awake, so this can describe the game during
  // loading as well.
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
  // The date seen at the last check is the one a bonus taken since then had to wait for; the new
  // date already belongs to the bonus after it.
  const std::string dueBefore = std::exchange(ledger.dailyNext, next);
  const auto due = verdantOrb::ParseSavedDateText(dueBefore);
  // A date that cannot be parsed holds nothing back, so the bonus counts as due.
  const bool isDueNow = !due || verdantOrb::ProfileNow() >= *due;
  // On the first look there is nothing to compare with, and a lower day means that the cycle was
  // started again. Either way the next bonus may be taken at once.
  if (!before || day < *before) {
    ledger.isDailyDue = true;
    return {};
  }
  if (day == *before) {
    // Once due, it stays due until a bonus is taken, even if the saved date is moved on in the
    // meantime.
    ledger.isDailyDue = ledger.isDailyDue || isDueNow;
    return {};
  }
  ++ledger.dailyBonuses;
  // Taking the bonus uses up the flag. isDueNow covers one that fell due and was taken between two
  // checks.
  const bool wasDue = std::exchange(ledger.isDailyDue, false) || isDueNow;
  // From day 3 to day 5 between two checks is reported as taken 2 times.
  if (day > *before + 1) return fmt::format("the daily bonus was taken {} times at once", day - *before);
  // `due` holds a value here: without one isDueNow would be true, and so would wasDue.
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
  // Another loading view starts the count anew, so several short ones in a row do not add up to a
  // long one.
  if (!loadingSince || loadingSeen.Get() != loading) loadingSince = now;
  loadingSeen = loading;
  if (now - *loadingSince <= kLongestSeconds) return {};
  return fmt::format("a loading view has been up for {:.0f} s", now - *loadingSince);
}

Breach Watcher::AfterAction() {
  // Looked for until it is found once; from then on the handle is used.
  if (!adCard) {
    if (engine::Widget* card = game.Find("DeviceAdCard")) adCard = card;
  }
  WatchRun();
  // Taking the breach out also lets AfterFrame go on watching. It comes before the other checks
  // because it happened earlier than what they see.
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
  // WhyPaused has found no reason to stop, so the game must be in its running state at normal
  // speed, and GameManager has already been asked there.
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
  // Made from the profile in memory, not from the file on the disk, which may be older.
  const std::string json = verdantOrb::SaveFormat::ToJson(*DataManager::Instance().GetCurrentData());
  // The numbers are checked first, so a bad one is named by its place and not as a mere difference
  // in the text.
  if (Breach why = CheckSavedNumbers(json, known)) return why;
  return CheckRoundTrip(json);
}

}  // namespace monkey
