/*
 * Plays a game of the rules with a scripted player and sums up the run as one line of JSON.
 * PlayBalance advances a RulesRun in fixed steps of simulated time, and after a step an active
 * player acts through helpers that buy, shoot, craft and collect by way of the game's controllers.
 * The helpers mostly reach money and saved state through DataManager::Instance(), the main loop
 * through the run's Store(). Upgrades and events are tried on every frame, boxes, items and
 * crystals once a look, and couldBuy gathers whether the frame offered anything to pay for.
 * Statistics must be raised before NoteAchievements looks for what they earned.
 */
#include "BalancePlayers.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "RulesRun.h"
#include "core/data/DataManager.h"
#include "core/game/GameManager.h"
#include "economy/boxes/BoxController.h"
#include "economy/crafting/ItemsCreatorController.h"
#include "economy/dailybonus/DailyRewardManager.h"
#include "economy/items/ItemsController.h"
#include "economy/wheel/FortuneWheelController.h"
#include "engine/base/Random.h"
#include "planet/defense/DefensePlanetController.h"
#include "planet/weapons/GunController.h"
#include "services/achievements/AchievementsController.h"
#include "simulation/bonuses/BonusStatisticsController.h"
#include "simulation/clock/ClickerController.h"
#include "simulation/ecology/VerdantController.h"
#include "simulation/events/EventController.h"
#include "simulation/modificators/ModificatorsController.h"

namespace verdantOrb {

namespace {

/// Frames of 1/20 s keep a day within a few percent of its period, many times faster than 1/60.
constexpr double kFrameSeconds = 0.05;
// Counted in seconds, like the clock it is compared with: ten minutes.
constexpr double kFirstMinutes = 600;
/// A player glances at the boxes, the wheel, the store and the crystals about once a second.
constexpr double kLookSeconds = 1;
/// A shot turns the gun and flies to the planet before the next can go.
constexpr double kShotSeconds = 1;
// Only pays for MakeVeteran's upgrades; what is left over is spent before the run begins.
constexpr int64_t kVeteranCrystals = 1'000'000;

// The players ParsePlayer can find: a new one needs an entry here as well as a name in PlayerName.
constexpr std::array kPlayers{BalancePlayer::Idle, BalancePlayer::Casual, BalancePlayer::Keen,
                              BalancePlayer::Veteran, BalancePlayer::God};

// Tells who does more than buy modificators. God is left out: it plays as Casual does, under other
// rules.
bool IsKeen(BalancePlayer player) {
  return player == BalancePlayer::Keen || player == BalancePlayer::Veteran;
}

/// Counts every rise of the crystals, whatever paid it.
class CrystalCounter final : public IMoneyListener {
 public:
  // Falls are ignored rather than subtracted: spending 30 and then gaining 50 adds 50, not 20.
  void OnMoneyChange(int64_t newMoney, int64_t oldMoney) override {
    if (newMoney > oldMoney) earned += newMoney - oldMoney;
  }
  int64_t earned = 0;
};

/// The cheapest level that can be bought now, if any; `affordable` tells whether the money covers it.
ModificatorType Cheapest(const ModificatorsController& modificators, bool& affordable) {
  // None stays when no config can be upgraded. Of equal costs the first in config order wins, as
  // the comparison below is strict.
  ModificatorType best = ModificatorType::None;
  int64_t bestCost = std::numeric_limits<int64_t>::max();
  for (const auto& config : modificators.Configs()) {
    if (!modificators.CanUpgrade(config->ModType)) continue;
    const int64_t cost = modificators.GetUpgradeCost(config->ModType);
    if (cost < bestCost) {
      best = config->ModType;
      bestCost = cost;
    }
  }
  // None is tested first, so that the starting maximum is never asked about as if it were a price.
  affordable = best != ModificatorType::None && DataManager::Instance().CheckForSpend(bestCost);
  return best;
}

// An event is locked only while both the controller and the saved data say so; either one alone
// leaves it open.
bool IsUnlocked(EventController& events, EventPlayerType type) {
  return !(events.CheckLock(type) && DataManager::Instance().IsLockEvents(type));
}

/// Starts every unlocked player event that is not running and that the money pays for, at its saved level, as
/// a hit of the event laser would; events stay blocked while a block is on. While the shield stands only a
/// player whose laser may pass it tries, once a look, and the laser passes by its chance.
int StartEvents(RulesRun& run, bool isLook, bool& couldBuy) {
  EventController& events = run.Events();
  auto& store = DataManager::Instance();
  // With the shield down this is 1, which skips both the wait for a look and the roll. With it up,
  // 0 ends the call, 0.25 allows a try on look frames only, and 1 or more acts as if there were no
  // shield. Without the look test the chance would be rolled on every frame, some twenty times a
  // second.
  const float penetration =
      run.IsShieldUp() ? run.Bonuses().GetEffectBonus(BonusStaticType::ShieldPenetration) : 1.f;
  if (events.IsBlockEvent() || penetration <= 0 || (penetration < 1 && !isLook)) return 0;
  int started = 0;
  for (const InfoLevelEvent& entry : events.Catalogue()) {
    const EventPlayerType type = entry.eventPlayerType;
    if (!IsUnlocked(events, type)) continue;
    const EventLevel* level = events.GetInfoLevelEvent(type);
    if (!level || events.IsActiveEvent(type)) continue;
    // Noted before paying, as a frame counts as one with something to buy even if the money is
    // then gone.
    if (store.CheckForSpend(level->CostStart)) couldBuy = true;
    if (!store.SpendMoney(level->CostStart)) continue;
    run.Achievements().Increment(StatisticValues::StartEventN, 1);
    // The roll comes after the payment and the statistic, so a laser stopped by the shield still
    // costs its price and counts as a start there, but not in the returned number. At 0.25 a roll
    // of 0.24 passes and one of 0.25 does not.
    if (penetration < 1 && engine::Dice().Fraction() >= penetration) continue;
    events.ActivateEvent(type, store.GetLevel(type));
    ++started;
  }
  return started;
}

/// Upgrades the player event whose next level is cheapest, when the money pays for it.
void UpgradeEvents(EventController& events, bool& couldBuy) {
  // At most one upgrade is begun per call. If the money does not cover the cheapest, no other can
  // be paid either, so the search keeps just that one, the first in the catalogue among equals.
  const EventLevel* cheapest = nullptr;
  EventPlayerType type = EventPlayerType::None;
  for (const InfoLevelEvent& entry : events.Catalogue()) {
    if (!IsUnlocked(events, entry.eventPlayerType)) continue;
    const EventLevel* level = events.GetInfoLevelEvent(entry.eventPlayerType);
    if (!events.CanUpgrade(entry.eventPlayerType) ||
        (cheapest && cheapest->CostUpgrade <= level->CostUpgrade))
      continue;
    cheapest = level;
    type = entry.eventPlayerType;
  }
  if (!cheapest || !DataManager::Instance().CheckForSpend(cheapest->CostUpgrade)) return;
  couldBuy = true;
  if (DataManager::Instance().SpendMoney(cheapest->CostUpgrade)) events.StartUpgrade(type, nullptr);
}

/// One thing crystals buy: its price and the purchase.
struct CrystalOffer {
  int64_t price = 0;
  // Returns whether the purchase went through. The closures hold references to the run's
  // controllers, so an offer must not outlive its run.
  std::function<bool()> buy;
  /// A speed-up is bought only with what is left over the cheapest lasting purchase.
  bool isSpeedUp = false;
};

/// Everything crystals buy now: the gun, more bullets, the permanent bonuses, unlocking events and finishing
/// running upgrades.
std::vector<CrystalOffer> CrystalOffers(RulesRun& run) {
  std::vector<CrystalOffer> offers;
  GunController& gun = run.Gun();
  if (!gun.IsMaxUpgradeGun())
    offers.push_back({gun.GetCostUpgradeGun(), [&gun] { return gun.UpgradeGun(); }});
  // Bullets are offered without a test for a top level, so the list always holds a lasting
  // purchase and SpendCrystals always has a price to save for.
  offers.push_back({gun.GetCostUpgradeBullet(), [&gun] { return gun.UpgradeBullet(); }});
  BonusStatisticsController& bonuses = run.Bonuses();
  for (const auto& config : bonuses.Configs()) {
    const BonusStaticType type = config.bonusType;
    if (bonuses.IsMaxLevelBonus(type)) continue;
    offers.push_back({bonuses.GetUpgradeCost(type), [&bonuses, type] { return bonuses.BuyUpgrade(type); }});
  }
  EventController& events = run.Events();
  auto& store = DataManager::Instance();
  for (const InfoLevelEvent& entry : events.Catalogue()) {
    const EventPlayerType type = entry.eventPlayerType;
    if (!IsUnlocked(events, type)) {
      // The type is captured by value, because the loop variable is gone by the time the offer is
      // bought. The event is unlocked only after the crystals are taken.
      offers.push_back({events.GetCostUnLock(type), [&store, &events, type] {
                          if (!store.SpendHardMoney(events.GetCostUnLock(type))) return false;
                          store.UnlockEvent(type);
                          return true;
                        }});
    }
    // A price of 0 means there is no running upgrade to finish, so nothing is offered.
    const int64_t speedUp = events.GetSpeedUpPrice(type);
    if (speedUp > 0) {
      offers.push_back({speedUp,
                        [&store, &events, type] {
                          // The price is asked again at the purchase, so the amount taken is the
                          // current one. The order of the tests matters: the upgrade ends only
                          // once it is paid.
                          const int64_t price = events.GetSpeedUpPrice(type);
                          return price > 0 && store.SpendHardMoney(price) && events.EndUpgrade(type);
                        },
                        true});
    }
  }
  ModificatorsController& modificators = run.Modificators();
  for (const auto& config : modificators.Configs()) {
    const ModificatorType type = config->ModType;
    const int64_t price = modificators.GetSpeedUpPrice(type);
    if (price > 0)
      offers.push_back({price, [&modificators, type] { return modificators.SpeedUpUpgrade(type); }, true});
  }
  return offers;
}

/// Buys the cheapest lasting thing crystals pay for, as long as there is one, and finishes upgrades with
/// what would be left over it.
int SpendCrystals(RulesRun& run, bool& couldBuy) {
  auto& store = DataManager::Instance();
  int bought = 0;
  // One purchase a round, with the offers built anew each time, since a purchase changes what is
  // on sale and at what price. The limit keeps a single look from buying without end.
  for (int guard = 0; guard < 20; ++guard) {
    auto offers = CrystalOffers(run);
    // The price of the cheapest lasting purchase, which a speed-up must leave untouched. With 100
    // crystals, a lasting offer at 80 and a speed-up at 30, the speed-up would leave 70 and is
    // passed over, so the lasting one is bought. With 120 it leaves 90 and goes first as the
    // cheaper, and the lasting one follows in the next round. With 60 neither is bought and the
    // crystals are saved.
    int64_t reserve = std::numeric_limits<int64_t>::max();
    for (const CrystalOffer& offer : offers) {
      if (!offer.isSpeedUp) reserve = std::min(reserve, offer.price);
    }
    // Points into this round's offers, so it must be used before they are rebuilt.
    const CrystalOffer* pick = nullptr;
    for (const CrystalOffer& offer : offers) {
      const bool affordable = offer.isSpeedUp ? store.HardMoney() - offer.price >= reserve ||
                                                    reserve == std::numeric_limits<int64_t>::max()
                                              : store.CheckForSpendHard(offer.price);
      if (affordable && store.CheckForSpendHard(offer.price) && (!pick || offer.price < pick->price))
        pick = &offer;
    }
    if (!pick) break;
    couldBuy = true;
    // A refused purchase ends the spending, as the same offer would most likely be picked again in
    // the next round.
    if (!pick->buy()) break;
    ++bought;
  }
  return bought;
}

/// Uses every stored item that may be used now.
int UseItems(ItemsController& items) {
  int used = 0;
  // The list is copied, so the loop stays valid if using an item changes the stored one. One item
  // of a stack is used per call; the rest wait for later looks.
  const auto stacks = DataManager::Instance().PlayerData()->ItemSave;
  for (const auto& stack : stacks) {
    if (stack->count <= 0) continue;
    if (!items.CanUse(stack->item, stack->eventType, stack->lvl).IsCanUse) continue;
    if (items.ActivateItem(stack->item, stack->eventType, stack->lvl)) ++used;
  }
  return used;
}

/// Crafts from two stored items whenever a recipe takes them and the crystals pay for it.
int CraftItems(ItemsController& items) {
  ItemsCreatorController& creator = items.CreateController();
  int crafted = 0;
  // At most four items are crafted per call, each from a fresh search, because a craft uses up its
  // ingredients and the lists gathered before it no longer hold.
  for (int guard = 0; guard < 4; ++guard) {
    creator.ResetCreateItem();
    const auto firsts = creator.ShowCanUseItem(true);
    bool made = false;
    for (const ItemInfoSave& first : firsts) {
      creator.ResetCreateItem();
      if (!creator.SetItem(true, first.item, first.eventType, first.lvl)) continue;
      // What may go second depends on the first item already set, so this list is asked for only
      // after SetItem has accepted the first.
      for (const ItemInfoSave& second : creator.ShowCanUseItem(false)) {
        if (!creator.SetItem(false, second.item, second.eventType, second.lvl)) continue;
        if (creator.CanCreate() &&
            creator.CreateItemForHardMoney() == ItemsCreatorController::CreateResult::Created) {
          made = true;
          break;
        }
      }
      if (made) break;
    }
    // Clears the slots after a craft as well as after a search without success, so no half-filled
    // recipe is left behind.
    creator.ResetCreateItem();
    if (!made) break;
    ++crafted;
  }
  return crafted;
}

// Opens the boxes that are ready. The position in BoxDates is the slot number the controller
// expects, so empty slots are skipped without renumbering the others.
int OpenBoxes(BoxController& boxes) {
  int opened = 0;
  const auto slots = DataManager::Instance().PlayerData()->BoxDates;
  for (std::size_t id = 0; id < slots.size(); ++id) {
    const TypeBoxEnum type = slots[id]->typeBox;
    const int index = static_cast<int>(id);
    if (type != TypeBoxEnum::None && BoxController::IsReady(index) && boxes.OpenBox(type, index)) ++opened;
  }
  return opened;
}

// Spins until the wheel refuses or ten spins are made. Each prize is claimed at once, before the
// next spin is asked for, with no wait for the wheel to turn.
int Spin(FortuneWheelController& wheel) {
  int spins = 0;
  while (spins < 10 && wheel.StartSpin() == FortuneWheelController::SpinResult::Started) {
    wheel.ClaimPrize();
    ++spins;
  }
  return spins;
}

/// Takes the crystals of every earned achievement not yet paid, as its popup does.
void CollectAchievements(AchievementsController& achievements) {
  auto& store = DataManager::Instance();
  for (const auto& info : achievements.Config().Achievements) {
    if (!achievements.IsEarned(info.Id) || store.IsGetAchievement(info.Id)) continue;
    // Marked as taken along with the payment, so that the test above passes it over at the next
    // look and the reward is paid once.
    store.AddGetAchievement(info.Id, false);
    store.AddHardMoney(info.Reward);
  }
}

/// Records the second each achievement was first earned.
void NoteAchievements(AchievementsController& achievements, double seconds, BalanceResult& result) {
  for (const auto& info : achievements.Config().Achievements) {
    const std::string name = NameOf(info.Id);
    if (!achievements.IsEarned(info.Id)) continue;
    // A name already listed keeps its first time. Entries are only appended, so the list is in
    // order of time and its front is the earliest, which Describe relies on.
    if (std::ranges::any_of(result.achievements, [&](const auto& entry) { return entry.first == name; }))
      continue;
    result.achievements.emplace_back(name, seconds);
  }
}

/// A device that has played before: every permanent bonus and the gun at the top, paid by the real upgrades.
void MakeVeteran(RulesRun& run) {
  auto& store = run.Store();
  store.AddHardMoney(kVeteranCrystals);
  BonusStatisticsController& bonuses = run.Bonuses();
  for (const auto& config : bonuses.Configs()) {
    // The limit ends the loop even if an upgrade is refused and the top level is never reached.
    for (int guard = 0; guard < 50 && !bonuses.IsMaxLevelBonus(config.bonusType); ++guard)
      bonuses.BuyUpgrade(config.bonusType);
  }
  GunController& gun = run.Gun();
  for (int guard = 0; guard < 50 && !gun.IsMaxUpgradeGun(); ++guard) gun.UpgradeGun();
  // Empties the purse, so a veteran starts with the upgrades but no crystals to spend.
  store.SpendHardMoney(store.HardMoney());
}

/// What the screens count as they show: every modificator or every event at its top level, and the win.
void CountShownAchievements(RulesRun& run, bool& allModificators, bool& allEvents) {
  AchievementsController& achievements = run.Achievements();
  // The flags belong to PlayBalance and stay true once set, so each statistic is raised once in a
  // run and the check is not repeated afterwards.
  if (!allModificators) {
    ModificatorsController& modificators = run.Modificators();
    allModificators = std::ranges::all_of(modificators.Configs(), [&](const auto& config) {
      // Having nothing to buy is not enough: a speed-up price above 0 shows an upgrade still under
      // way, whose level is not yet reached.
      return !modificators.CanUpgrade(config->ModType) && modificators.GetSpeedUpPrice(config->ModType) == 0;
    });
    if (allModificators) achievements.Increment(StatisticValues::UpgradeFullAllMod, 1);
  }
  if (!allEvents) {
    EventController& events = run.Events();
    allEvents = std::ranges::all_of(events.Catalogue(), [&](const InfoLevelEvent& entry) {
      return events.IsMaxLevelEvent(entry.eventPlayerType) &&
             events.GetSpeedUpPrice(entry.eventPlayerType) == 0;
    });
    if (allEvents) achievements.Increment(StatisticValues::UpgradeFullAllEvent, 1);
  }
}

/// The win screen's counts: the win, its mode, and the day limits it beats.
void CountWin(RulesRun& run, double seconds) {
  AchievementsController& achievements = run.Achievements();
  achievements.Increment(StatisticValues::WinN, 1);
  achievements.Increment(GameManager::Instance().CurrentModeGame == ModeGame::GodMode
                             ? StatisticValues::WinModeGod
                             : StatisticValues::WinModeDefault,
                         1);
  const int day = run.Store().LastDay();
  for (const StatisticValues statistic :
       {StatisticValues::WinTo10000Day, StatisticValues::WinTo8000Day, StatisticValues::WinTo6000Day,
        StatisticValues::WinTo4000Day, StatisticValues::WinTo2000Day}) {
    const auto rows = achievements.GetAchievements(statistic);
    // The limit is inclusive and read from the statistic's first row: a limit of 6000 counts a win
    // on day 6000 but not on day 6001. A statistic without rows is passed over.
    if (!rows.empty() && rows.front().Info.HelperValue >= day) achievements.Increment(statistic, 1);
  }
  // Measured in simulated playing time, not in the planet's days: 2 * 86400 seconds are 48 hours.
  if (seconds < 2 * 86400) achievements.Increment(StatisticValues::WinToDay, 1);
}

// Water runs the other way from the other layers: 0 is clean there, 1 is clean elsewhere. Ground
// 0.8, water 0.2, air 0.6 and clouds 1 give (0.8 + 0.8 + 0.6 + 1) / 4 = 0.8. Clamping each layer
// keeps the mean within 0 to 1.
double Health(const InfoLayer& layers) {
  const double water = 1 - std::clamp<double>(layers.LayerWater, 0, 1);
  return (std::clamp<double>(layers.LayerGround, 0, 1) + water + std::clamp<double>(layers.LayerAir, 0, 1) +
          std::clamp<double>(layers.LayerClouds, 0, 1)) /
         4;
}

}  // namespace

// These names are both what ParsePlayer accepts and what the JSON carries, so changing one changes
// input and output alike.
const char* PlayerName(BalancePlayer player) {
  switch (player) {
    case BalancePlayer::Idle: return "idle";
    case BalancePlayer::Casual: return "casual";
    case BalancePlayer::Keen: return "keen";
    case BalancePlayer::Veteran: return "veteran";
    case BalancePlayer::God: return "god";
  }
  return "idle";
}

// Compares exactly, case included, and leaves `player` untouched when it returns false.
bool ParsePlayer(const std::string& name, BalancePlayer& player) {
  for (const auto candidate : kPlayers) {
    if (name != PlayerName(candidate)) continue;
    player = candidate;
    return true;
  }
  return false;
}

BalanceResult PlayBalance(BalancePlayer player, uint64_t seed, int maxDays) {
  RulesRun run(player == BalancePlayer::God ? ModeGame::GodMode : ModeGame::Default, seed);
  BalanceResult result;
  result.player = player;
  result.seed = seed;
  auto& store = run.Store();
  auto& modificators = run.Modificators();
  // Done before the counter is attached, so the crystals given to a veteran are not reported as
  // earned.
  if (player == BalancePlayer::Veteran) MakeVeteran(run);
  CrystalCounter crystals;
  // The store keeps hearing from this local object until it is removed below, so every way out of
  // the function must pass that removal.
  store.AddHardMoneyListener(crystals);
  const auto& stages = run.Defences().StatesList();
  result.stageDays.assign(stages.size(), -1);
  result.healthStart = Health(*store.LastDayInfo()->InfoLayerPlanet);

  double seconds = 0;
  bool allModificators = false;
  bool allEvents = false;
  double lastCouldBuy = 0;
  double nextLook = 0;
  double nextShot = 0;
  // The outcome is empty while the game is undecided; reaching the day limit leaves it so, and the
  // run is reported as open.
  while (!run.Outcome() && store.LastDay() < maxDays) {
    run.RunFrame(kFrameSeconds);
    seconds += kFrameSeconds;
    result.peakMoney = std::max(result.peakMoney, store.Money());
    const StateDefenseEnum stage = store.VerdantOrbData()->DefenseStateData->StateDefense;
    for (std::size_t i = 0; i < stages.size(); ++i) {
      // Relies on the stage values rising in order. A stage jumped over between two frames gets
      // the same day as the one reached, so only stages beyond the current one stay at -1.
      if (result.stageDays[i] < 0 && stages[i]->stateType() <= stage) result.stageDays[i] = store.LastDay();
    }
    if (seconds >= nextLook) {
      CountShownAchievements(run, allModificators, allEvents);
      NoteAchievements(run.Achievements(), seconds, result);
    }
    // Idle never gets to the purchases, so its longestWaitToBuy stays 0.
    if (player == BalancePlayer::Idle) continue;

    bool couldBuy = false;
    bool affordable = false;
    const ModificatorType type = Cheapest(modificators, affordable);
    // Having no level left to buy is not a wait for money, so it counts as if something could be
    // bought.
    couldBuy = affordable || type == ModificatorType::None;
    if (affordable && modificators.BuyUpgrade(type)) ++result.upgradesBought;
    if (IsKeen(player)) {
      result.eventsStarted += StartEvents(run, seconds >= nextLook, couldBuy);
      UpgradeEvents(run.Events(), couldBuy);
      // In the test below the bullet is spent last, so none is lost while the gun is still busy or
      // the shield is up.
      GunController& gun = run.Gun();
      // Nobody wastes a bullet on the shield.
      if (seconds >= nextShot && !run.IsShieldUp() && (gun.IsUnlimitedShoot() || store.SpendBullet(1))) {
        gun.HitPlanet();
        run.Achievements().Increment(StatisticValues::ShootN, 1);
        ++result.shots;
        nextShot = seconds + kShotSeconds;
      }
      if (seconds >= nextLook) {
        // Income comes before spending: crafting draws on the crystals ahead of the other
        // purchases, new items can be used in the same look, and achievement rewards are in the
        // purse when SpendCrystals runs.
        if (run.DailyBonus().NeedDailyReward()) run.DailyBonus().GetDailyReward();
        result.boxesOpened += OpenBoxes(run.Boxes());
        result.spins += Spin(run.Wheel());
        result.itemsCrafted += CraftItems(run.Items());
        result.itemsUsed += UseItems(run.Items());
        CollectAchievements(run.Achievements());
        result.crystalPurchases += SpendCrystals(run, couldBuy);
      }
    }
    // Moved on only here, since several tests above must agree on whether this frame is a look.
    if (seconds >= nextLook) nextLook = seconds + kLookSeconds;
    // A stretch is measured when it ends: a last chance at 12 s and the next at 47 s give 35.
    if (couldBuy) {
      if (seconds <= kFirstMinutes)
        result.longestWaitToBuy = std::max(result.longestWaitToBuy, seconds - lastCouldBuy);
      lastCouldBuy = seconds;
    }
  }
  // An undecided outcome does not equal true, so only a real win is counted. It must precede the
  // next line, which notes the achievements the win itself earns.
  if (run.Outcome() == true) CountWin(run, seconds);
  NoteAchievements(run.Achievements(), seconds, result);
  store.RemoveHardMoneyListener(crystals);
  result.gunLevel = store.PlayerData()->InfoGunData->LvlGun;
  result.bulletLevel = store.PlayerData()->InfoGunData->LvlBullet;
  result.day = store.LastDay();
  result.minutes = seconds / 60;
  result.crystalsEarned = crystals.earned;
  result.healthEnd = Health(*store.LastDayInfo()->InfoLayerPlanet);
  result.outcome = !run.Outcome() ? "open" : *run.Outcome() ? "won" : "lost";
  return result;
}

std::string Describe(const BalanceResult& result, bool listAchievements) {
  std::string stages;
  for (const int day : result.stageDays) stages += fmt::format("{}{}", stages.empty() ? "" : ",", day);
  // Doubled braces print as single ones. The object is left open here and closed in the return, so
  // that the achievements can still be added. Without any achievement the first time is given as
  // -1.
  std::string line = fmt::format(
      R"({{"player":"{}","seed":{},"outcome":"{}","day":{},"minutes":{:.1f},"peakMoney":{},"crystalsEarned":{},)"
      R"("upgradesBought":{},"eventsStarted":{},"shots":{},"itemsUsed":{},"itemsCrafted":{},"boxesOpened":{},)"
      R"("spins":{},"crystalPurchases":{},"longestWaitToBuy":{:.1f},"stageDays":[{}],"healthStart":{:.2f},)"
      R"("healthEnd":{:.2f},"gunLevel":{},"bulletLevel":{},"achievementsEarned":{},"firstAchievementSeconds":{:.1f})",
      PlayerName(result.player), result.seed, result.outcome, result.day, result.minutes, result.peakMoney,
      result.crystalsEarned, result.upgradesBought, result.eventsStarted, result.shots, result.itemsUsed,
      result.itemsCrafted, result.boxesOpened, result.spins, result.crystalPurchases, result.longestWaitToBuy,
      stages, result.healthStart, result.healthEnd, result.gunLevel, result.bulletLevel,
      result.achievements.size(), result.achievements.empty() ? -1.0 : result.achievements.front().second);
  if (listAchievements) {
    line += R"(,"achievements":{)";
    for (std::size_t i = 0; i < result.achievements.size(); ++i)
      line += fmt::format(R"({}"{}":{:.1f})", i ? "," : "", result.achievements[i].first,
                          result.achievements[i].second);
    line += "}";
  }
  return line + "}";
}

}  // namespace verdantOrb
