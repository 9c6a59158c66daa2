/*
 * Runs the gun from the saved levels. Init loads the level's row, pays out bullets for the time
 * away and listens to the stock; OnBulletChange then switches the refill timer that OnUpdate
 * counts down. A shot goes from Shoot to the model, and the callback made in Targets brings the
 * hit back to HitPlanet, which passes damage to the day clock. isCanShoot gates this: Shoot clears
 * it, and the model's callback or the slide into view sets it again. Mounts must be set before
 * Init for it to build a model.
 */
#include "planet/weapons/GunController.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/data/DataManager.h"
#include "core/data/SavedDate.h"
#include "engine/Engine.h"
#include "planet/pool/ObjectsPool.h"
#include "planet/view/Planet3D.h"
#include "services/achievements/AchievementsController.h"
#include "services/analytics/GameAnalytics.h"
#include "simulation/bonuses/BonusStatisticsController.h"
#include "simulation/clock/ClickerController.h"

namespace verdantOrb {
namespace {

DataManager& Store() { return DataManager::Instance(); }

/// base × factor^times, multiplied out in single precision. Once a product stops changing (at infinity, at 0,
/// or by a factor of 1) the rest would not change it either, so a damaged level of billions ends at once.
float Grown(float base, float factor, int times) {
  float value = base;
  for (int i = 0; i < times; ++i) {
    const float next = value * factor;
    // NaN never equals itself, so it needs its own test; infinity times 0 would produce it.
    if (next == value || std::isnan(next)) return next;
    value = next;
  }
  return value;
}

}  // namespace

// May be called again or after a model exists: the setters end in HandOver, which refreshes the
// targets of what is already there.
void GunController::SetTargets(Planet3D& planetView, ClickerController& clickerController,
                               BonusStatisticsController& bonusController, ObjectsPool& weaponsPool) {
  planet = &planetView;
  clicker = &clickerController;
  bonuses = &bonusController;
  pool = &weaponsPool;
  HandOver();
}

// Leaves planet and pool as they are; while planet is null, HitPlanet still feeds the clock but
// shows no mark.
void GunController::SetRules(ClickerController& clickerController,
                             BonusStatisticsController& bonusController) {
  clicker = &clickerController;
  bonuses = &bonusController;
  HandOver();
}

void GunController::SetMounts(Node& gunMount, Vec3 gunAway, LaserGunObject& laser, Vec3 laserAway) {
  gunTransform = &gunMount;
  gunAwayPoint = gunAway;
  laserGun = &laser;
  laserAwayPoint = laserAway;
  HandOver();
}

ShotTargets GunController::Targets() {
  return {planet, bonuses, pool, [gun = Handle<GunController>(*this)] {
            if (gun) gun->HitPlanet();
          }};
}

void GunController::HandOver() {
  if (GunObject* model = currentGunObject.Get()) model->targets = Targets();
  if (laserGun) laserGun->targets = Targets();
}

void GunController::Init(GunInfoConfig config) {
  // With the id at -1 and no model left, the DisplayGun inside LoadGunInfo builds a fresh one,
  // parked and inactive. It slides in at a later DisplayGun.
  currentIdGun = -1;
  gunInfoConfig = std::move(config);
  isHideGun = true;
  HideLaser();
  if (currentGunObject) currentGunObject->node.Destroy();
  currentGunObject = nullptr;
  // The order matters: the gun's row holds the base stock and the refill period, LoadBulletInfo
  // derives the maximum from it, and RestoreBullet clamps to that maximum.
  LoadGunInfo();
  LoadBulletInfo();
  RestoreBullet();
  Store().AddBulletListener(*this);
  // Init can run more than once; the flag keeps CatchUpRefill connected a single time.
  if (!isListening) Engine::Current().onForeground.Connect(*this, [this] { CatchUpRefill(); });
  isListening = true;
  RecomputeDueDate();
  Store().AddBullet(0);
  gunListeners.Tell(&IGunInfoListener::OnUpgrade);
}

void GunController::OnDestroy() {
  if (isListening && DataManager::IsAwake()) Store().RemoveBulletListener(*this);
}

void GunController::LoadGunInfo() {
  const int level = Store().PlayerData()->InfoGunData->LvlGun;
  const GunInfo* row = gunInfoConfig.GetInfo(level);
  // A saved level above the table is the top level.
  if (!row && !gunInfoConfig.LvlGun.empty()) row = &gunInfoConfig.LvlGun.back();
  if (row) gunInfo = *row;
  minDamage = gunInfo.minDamageGun;
  maxDamage = gunInfo.maxDamageGun;
  DisplayGun();
}

void GunController::LoadBulletInfo() {
  Store().SetMaxBullet(RoundToInt(GetCountMaxBullet(Store().PlayerData()->InfoGunData->LvlBullet)));
}

float GunController::GetCountMaxBullet(int lvl) const {
  const auto base = static_cast<float>(gunInfo.basicCountBullet);
  // Level 1 is the plain base. With a base of 10 and a factor of 1.2, level 3 multiplies twice and
  // gives 14.4, which LoadBulletInfo rounds.
  return lvl < 2 ? base : Grown(base, gunInfoConfig.BalanceGunInfo.KoefCountBullet(), lvl - 1);
}

bool GunController::IsMaxUpgradeGun() const {
  // The levels run from 1 without gaps, as the config's Validate requires, so the number of rows
  // is also the top level.
  return Store().PlayerData()->InfoGunData->LvlGun >= static_cast<int>(gunInfoConfig.LvlGun.size());
}

int64_t GunController::GetCostUpgradeGun() const {
  const GunInfo* next = gunInfoConfig.GetInfo(Store().PlayerData()->InfoGunData->LvlGun + 1);
  // 0 stands for no next level, so ask IsMaxUpgradeGun before taking it as a price.
  return next ? next->costGun : 0;
}

// The factor is applied `level` times, one more than for the stock: at level 1, a base of 10 and a
// factor of 1.5 give 15.
int GunController::GetCostUpgradeBullet() const {
  const int level = Store().PlayerData()->InfoGunData->LvlBullet;
  return RoundToInt(Grown(static_cast<float>(gunInfo.basicCostUpgrade),
                          gunInfoConfig.BalanceGunInfo.KoefCostUpgradeBullet(), level));
}

bool GunController::Pay(int64_t price) {
  if (Store().SpendHardMoney(price)) return true;
  // With 30 crystals held and a price of 50, listeners are told 20.
  onNotEnoughMoney(std::abs(Store().HardMoney() - price));
  return false;
}

bool GunController::UpgradeGun() {
  // The top level counts as success without payment, since false is kept for a payment that
  // failed.
  if (IsMaxUpgradeGun()) return true;
  if (!Pay(GetCostUpgradeGun())) return false;
  Store().UpgradeGun();
  // Reads the level just raised in the store, so it has to follow that call; the changed level
  // then makes DisplayGun swap the models.
  LoadGunInfo();
  Store().AddBullet(1);
  gunListeners.Tell(&IGunInfoListener::OnUpgrade);
  GameAnalytics::UpgradeGun(Store().LastDay(), Store().PlayerData()->InfoGunData->LvlGun);
  return true;
}

bool GunController::UpgradeBullet() {
  if (!Pay(GetCostUpgradeBullet())) return false;
  Store().UpgradeBullet();
  // The new maximum is set before the bullet is added, so that OnBulletChange compares the stock
  // with the new limit.
  LoadBulletInfo();
  Store().AddBullet(1);
  gunListeners.Tell(&IGunInfoListener::OnUpgrade);
  GameAnalytics::UpgradeBulletGun(Store().LastDay(), Store().PlayerData()->InfoGunData->LvlBullet);
  return true;
}

// The refill

void GunController::RecomputeDueDate() {
  // oldDateTime is the end of the running period: its saved start plus TimeActivate.
  oldDateTime = FromSavedDate(Store().GetTimerBullet()).AddSeconds(gunInfo.TimeActivate);
}

void GunController::OnBulletChange(int newBullet, int /*oldBullet*/) {
  const auto bullets = Store().BulletInfo();
  // The start is stamped just on the step from full to not full. With a maximum of 10, going from
  // 10 to 9 stamps it, while 9 to 8 leaves the period running.
  if (newBullet < bullets->MaxBullet && !isNeedActivateTimer) {
    Store().CreateTimeRepairBullet();
    RecomputeDueDate();
  }
  isNeedActivateTimer = newBullet < bullets->MaxBullet;
  // Clears the display; while a refill runs, the next OnUpdate replaces these values with the real
  // ones.
  gunListeners.Tell(&IGunInfoListener::OnBulletTimer, 0.f, 1.f);
  if (!isNeedActivateTimer) onBulletsFull();
}

void GunController::OnUpdate() {
  if (!isNeedActivateTimer) return;
  timer = static_cast<float>(oldDateTime - ProfileNow());
  gunListeners.Tell(&IGunInfoListener::OnBulletTimer, timer, gunInfo.TimeActivate);
  if (timer >= 0) return;
  // One bullet a frame at most; what is left of the period is dropped.
  Store().CreateTimeRepairBullet();
  RecomputeDueDate();
  // When this bullet fills the stock, OnBulletChange clears isNeedActivateTimer and the countdown
  // ends.
  Store().AddBullet(1);
}

void GunController::RestoreBullet() {
  const auto bullets = Store().BulletInfo();
  const double elapsed = ProfileNow() - FromSavedDate(bullets->TimeStartRepair);
  const float periods = static_cast<float>(elapsed / gunInfo.TimeActivate);
  // Clamped before the conversion, so a very long absence can't overflow the int and a clock set
  // back earns nothing. The inner max keeps the upper bound from falling under the lower one,
  // which std::clamp doesn't allow.
  const int earned =
      RoundToInt(std::clamp(periods, 0.f, static_cast<float>(std::max(bullets->MaxBullet, 0))));
  Store().AddBullet(earned);
  Store().CreateTimeRepairBullet();
  RecomputeDueDate();
}

void GunController::CatchUpRefill() {
  // A full stock has nothing to catch up on, and a period of 0 can't be divided by.
  if (!isNeedActivateTimer || gunInfo.TimeActivate <= 0) return;
  const auto bullets = Store().BulletInfo();
  const DateTime start = FromSavedDate(bullets->TimeStartRepair);
  const double elapsed = ProfileNow() - start;
  if (elapsed < 0) {
    // The clock went back while away: the period starts again, as it does at a start.
    Store().CreateTimeRepairBullet();
    RecomputeDueDate();
    return;
  }
  const double periods = std::floor(elapsed / gunInfo.TimeActivate);
  const int earned = static_cast<int>(std::clamp(periods, 0.0, static_cast<double>(bullets->MaxBullet)));
  if (earned == 0) return;
  // Moves the start by the paid periods alone. With a period of 60 seconds and 150 elapsed, 2
  // bullets are earned, the start moves by 120 and the remaining 30 seconds still count.
  bullets->TimeStartRepair =
      ToSavedDate(start.AddSeconds(earned * static_cast<double>(gunInfo.TimeActivate)));
  Store().SetDataDirty();
  // Without this the old due date would already have passed, and the next OnUpdate would give one
  // more bullet for the same time.
  RecomputeDueDate();
  Store().AddBullet(earned);
}

// The shot

Routine GunController::Shoot() {
  // With no planet view the shot aims at the world origin.
  const Vec3 target = planet ? planet->node.WorldPosition() : Vec3(0);
  return Shoot(target);
}

void GunController::CanShoot(bool canShoot) {
  isCanShoot = canShoot;
  gunListeners.Tell(&IGunInfoListener::OnCanShoot, canShoot);
}

void GunController::TurnModel(Vec3 point) {
  GunObject* model = currentGunObject.Get();
  if (!model) return;
  Node& body = model->node;
  const Vec3 toward = point - body.WorldPosition();
  if (glm::length(toward) <= 0) return;
  // A node's rotation is relative to its parent, so the world rotation is brought into the
  // parent's frame first.
  const Quat parent = body.Parent() ? body.Parent()->WorldRotation() : kNoRotation;
  const Quat local = glm::inverse(parent) * engine::LookRotation(toward);
  Tweens().Stop(body);
  Animate(body).To(body.rotation, local, kTurnSeconds);
}

Routine GunController::Shoot(Vec3 target) {
  if (!isCanShoot) co_return;
  // Closed before the first wait, so a second call during the turn returns at once.
  CanShoot(false);
  if (currentGunObject) {
    const Node* rocket = planet ? planet->GetRocket() : nullptr;
    // The model faces a rocket if the planet offers one, but the shot below still gets `target`,
    // and its callback turns the model back there.
    TurnModel(rocket ? rocket->WorldPosition() : target);
    co_await Seconds(kTurnSeconds);
    // The model may have been replaced or destroyed during the wait, so the handle is asked again.
    if (GunObject* model = currentGunObject.Get()) {
      // The model may outlive this controller, and its clip calls this back later.
      model->Shoot(target, [gun = Handle<GunController>(*this), target] {
        if (!gun) return;
        gun->TurnModel(target);
        gun->CanShoot(true);
      });
    }
  } else {
    HitPlanet();
  }
  if (AchievementsController::IsAwake())
    AchievementsController::Instance().Increment(StatisticValues::ShootN, 1);
  Sounds().Play(gunInfo.shootClip);
}

float GunController::GetDeathShoot() {
  const float bonus = bonuses ? bonuses->GetEffectBonus(BonusStaticType::ProjectileDamage) : 0;
  // The bonus multiplies and can't lower the damage: under 1, or with no bonuses set, it counts as
  // 1. A draw of 10, a koefDamage of 1.5 and a bonus of 2 give 30.
  return std::max(bonus, 1.f) * (Dice().Range(minDamage, maxDamage) * gunInfo.koefDamage);
}

InfoLayer GunController::ChangeLayer(float damage) {
  const auto day = Store().LastDayInfo();
  // A reference into the saved day, so the writes below change it in place. The layers are drawn
  // separately: one hit may set none or all four, and a layer not chosen keeps its value.
  InfoLayer& layers = *day->InfoLayerPlanet;
  const BalanceGunInfo& balance = gunInfoConfig.BalanceGunInfo;
  // A chosen layer is set to its share of the damage, not added to.
  if (Dice().Fraction() > 0.5f) layers.LayerGround = balance.KoefLayerGround() * damage;
  if (Dice().Fraction() > 0.5f) layers.LayerWater = balance.KoefLayerWater() * damage;
  if (Dice().Fraction() > 0.5f) layers.LayerClouds = balance.KoefLayerClouds() * damage;
  if (Dice().Fraction() > 0.5f) layers.LayerAir = balance.KoefLayerAir() * damage;
  return layers;
}

void GunController::HitPlanet() {
  // The damage is drawn when the hit lands, not when the shot is ordered.
  if (clicker) clicker->ChangeMainParameter(GetDeathShoot());
  if (planet) planet->ShowHit();
}

void GunController::ShootLaser(Color color, std::function<void(bool)> callback) {
  if (laserGun) {
    laserGun->Shoot(color, std::move(callback));
  } else if (callback) {
    // Answers at once when there is no laser gun, so the caller isn't left waiting.
    callback(false);
  }
}

void GunController::UnlimitedShoot(bool isUnlimited) {
  isUnlimitedShoot = isUnlimited;
  onUnlimitedShoot(isUnlimited);
}

// The models in and out

Vec3 GunController::AwayOf(Vec3 worldPoint, const Node& model) const {
  const Node* parent = model.Parent();
  // The away points are in world space while a node's position is local to its parent; the w of 1
  // makes the translation count too.
  return parent ? Vec3(glm::inverse(parent->WorldMatrix()) * Vec4(worldPoint, 1)) : worldPoint;
}

void GunController::MakeModel() {
  // currentIdGun stays unchanged here, so a DisplayGun after SetMounts tries again.
  if (!gunTransform) return;
  GunObject& model = GunObject::Spawn(*gunTransform, gunInfo.GunObject);
  model.targets = Targets();
  model.node.position = AwayOf(gunAwayPoint, model.node);
  // Parked out of view, it is not drawn.
  model.node.SetActive(false);
  currentGunObject = &model;
  currentIdGun = gunInfo.Lvl;
}

void GunController::DisplayGun() {
  GunObject* model = currentGunObject.Get();
  // A changed level swaps models: the old one slides out and is destroyed, then the new one is
  // made and slid in. With no old model, the new one is just made and stays parked.
  if (currentIdGun != gunInfo.Lvl) {
    if (!model) {
      MakeModel();
      return;
    }
    Node& old = model->node;
    Tweens().Stop(old);
    old.position = Vec3(0);
    // The slides belong to the model, which may outlive this controller.
    Animate(old).To(old.position, AwayOf(gunAwayPoint, old), kSlideSeconds).Then([gun = Handle(*this), &old] {
      old.Destroy();
      if (!gun) return;
      gun->currentGunObject = nullptr;
      gun->MakeModel();
      // Lets the nested call pass the isHideGun test; MakeModel has set the id by now, so that
      // call slides the model in instead of swapping again.
      gun->isHideGun = true;
      gun->DisplayGun();
    });
    return;
  }
  if (!model || !isHideGun) return;
  Node& body = model->node;
  Tweens().Stop(body);
  body.SetActive(true);
  body.position = AwayOf(gunAwayPoint, body);
  Animate(body).Over(
      kSlideSeconds,
      [gun = Handle(*this), &body, from = body.position](float t) {
        body.position = glm::mix(from, Vec3(0), t);
        if (!gun) return;
        // The direction to the planet changes as the body moves, so it is aimed again on each
        // step. Firing opens from the first step, not at the end of the slide.
        if (gun->planet) body.LookAt(gun->planet->node.WorldPosition());
        gun->CanShoot(true);
      },
      Tween::kDefaultEase);
  // Set as soon as the slide starts, so a repeated DisplayGun doesn't begin it again.
  isHideGun = false;
}

void GunController::HideGun() {
  GunObject* model = currentGunObject.Get();
  if (isHideGun || !model) {
    isHideGun = true;
    return;
  }
  Node& body = model->node;
  Tweens().Stop(body);
  body.position = Vec3(0);
  Animate(body).To(body.position, AwayOf(gunAwayPoint, body), kSlideSeconds).Then([&body] {
    body.SetActive(false);
  });
  isHideGun = true;
}

void GunController::DisplayLaser() {
  if (!laserGun) return;
  Node& laser = laserGun->node;
  if (currentShooterMode() == ShooterMode::LaserShoot) {
    // Already shown or sliding in, so a repeated call leaves it alone.
    if (!isHideLaser) return;
    laser.SetActive(true);
    Tweens().Stop(laser);
    laser.position = AwayOf(laserAwayPoint, laser);
    Animate(laser).To(laser.position, Vec3(0), kSlideSeconds);
    isHideLaser = false;
    return;
  }
  Tweens().Stop(laser);
  laser.SetActive(false);
  laser.position = AwayOf(laserAwayPoint, laser);
}

void GunController::HideLaser() {
  if (isHideLaser || !laserGun) return;
  Node& laser = laserGun->node;
  Tweens().Stop(laser);
  laser.position = Vec3(0);
  Animate(laser).To(laser.position, AwayOf(laserAwayPoint, laser), kSlideSeconds).Then([&laser] {
    laser.SetActive(false);
  });
  isHideLaser = true;
}

}  // namespace verdantOrb
