// The player's gun: its level and model, the bullet stock with its refill in real time (also for the time
// the game was closed), the paid upgrades, the shot, the damage of a hit and the layers it sets, the event
// laser's gun and unlimited shooting.
#pragma once

#include <functional>

#include "core/data/DataListeners.h"
#include "planet/weapons/GunInfoConfig.h"
#include "planet/weapons/GunObjects.h"
#include "simulation/clock/IDayIncome.h"

namespace verdantOrb {

NAMED_ENUM(ShooterMode, Default = 0, Shoot = 1, LaserShoot = 2);

class BonusStatisticsController;
class ClickerController;
class ObjectsPool;
class Planet3D;

/// Told by the gun of its refill, its levels and whether it can fire.
class IGunInfoListener : public Listener {
 public:
  /// Seconds left of the running refill period, and the period's length.
  virtual void OnBulletTimer(float timer, float totalTime) = 0;
  /// A level changed, or the gun was set up.
  virtual void OnUpgrade() = 0;
  virtual void OnCanShoot(bool canShoot) = 0;
};

/// A component of the game root, which hands it what it reaches; it hands its models on what they reach.
class GunController : public Component, public IPlanetGun, public IBulletListener {
 public:
  /// Of the slides of the gun and of the laser, and of the gun's turns.
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kTurnSeconds = 0.1f;

  /// What the gun reaches in the scene; before Init.
  void SetTargets(Planet3D& planet, ClickerController& clicker, BonusStatisticsController& bonuses,
                  ObjectsPool& pool);
  /// For the rules with no planet view: the day clock and the bonuses a hit goes through.
  void SetRules(ClickerController& clickerController, BonusStatisticsController& bonusController);
  /// Where the models stand: the gun's and the laser's mounts and the points out of view they slide from.
  void SetMounts(Node& gunTransform, Vec3 gunAwayPoint, LaserGunObject& laserGun, Vec3 laserAwayPoint);

  void Init(GunInfoConfig config);

  // The day clock's view of the gun.
  bool IsUnlimitedShoot() const override { return isUnlimitedShoot; }
  Routine Shoot() override;
  void GetChangeLayer(float damage) override { ChangeLayer(damage); }

  /// One shot at `target`, the planet's position when it was ordered.
  Routine Shoot(Vec3 target);
  /// The damage of one hit.
  float GetDeathShoot();
  /// Sets the chosen layers of the saved last day to their factor times the damage, and returns them.
  InfoLayer ChangeLayer(float damage);
  /// A hit on the planet: its damage goes to the day clock, and a mark shows where it landed.
  void HitPlanet();
  void ShootLaser(Color color, std::function<void(bool)> callback);

  /// False when the payment failed, which is told through onNotEnoughMoney.
  bool UpgradeGun();
  bool UpgradeBullet();
  bool IsMaxUpgradeGun() const;
  int64_t GetCostUpgradeGun() const;
  int GetCostUpgradeBullet() const;
  float GetCountMaxBullet(int lvl) const;

  void DisplayGun();
  void HideGun();
  void DisplayLaser();
  void HideLaser();
  void UnlimitedShoot(bool isUnlimited);

  void AddBulletTimerListener(IGunInfoListener& listener) { gunListeners.Add(listener); }
  void RemoveBulletTimerListener(IGunInfoListener& listener) { gunListeners.Remove(listener); }
  void OnBulletChange(int newBullet, int oldBullet) override;
  /// Bullets earned while the game was closed; at every start.
  void RestoreBullet();
  /// Back from the background, where no frame may have run: the whole periods that ended meanwhile each
  /// give their bullet, and the one running goes on where it is, so a trip away neither gains nor loses.
  void CatchUpRefill();

  const GunInfo& InfoGun() const { return gunInfo; }
  const GunInfoConfig& Config() const { return gunInfoConfig; }
  bool IsCanShoot() const { return isCanShoot; }
  bool IsHideGun() const { return isHideGun; }
  bool IsHideLaser() const { return isHideLaser; }
  bool IsNeedActivateTimer() const { return isNeedActivateTimer; }
  GunObject* CurrentGunObject() const { return currentGunObject.Get(); }
  LaserGunObject* LaserGun() const { return laserGun; }
  Planet3D* Planet() const { return planet; }

  /// What the game's weapons show now; the game root answers.
  std::function<ShooterMode()> currentShooterMode = [] { return ShooterMode::Default; };
  /// The deficit of crystals of a failed upgrade.
  Signal<int64_t> onNotEnoughMoney;
  /// The stock became full while it matters to the player: the shooter tab may pulse.
  Signal<> onBulletsFull;
  Signal<bool> onUnlimitedShoot;

  std::string keyHardMoney = "Not_crystals";

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  /// Spends the crystals, or tells the deficit.
  bool Pay(int64_t price);
  void LoadGunInfo();
  void LoadBulletInfo();
  void RecomputeDueDate();
  void CanShoot(bool canShoot);
  /// Turns the model to face a world point over a tenth of a second.
  void TurnModel(Vec3 point);
  Vec3 AwayOf(Vec3 worldPoint, const Node& model) const;
  void MakeModel();
  /// What the models and their shots reach: the planet, the bonuses and the pool, and the hit, which
  /// holds this gun by a handle since a shot may outlive it.
  ShotTargets Targets();
  /// Hands the targets to the model and the laser gun of now.
  void HandOver();

  GunInfoConfig gunInfoConfig;
  GunInfo gunInfo;
  Node* gunTransform = nullptr;
  Vec3 gunAwayPoint{0, 0, 5};
  LaserGunObject* laserGun = nullptr;
  Vec3 laserAwayPoint{0, 0, -5};
  Planet3D* planet = nullptr;
  ClickerController* clicker = nullptr;
  BonusStatisticsController* bonuses = nullptr;
  ObjectsPool* pool = nullptr;
  Handle<GunObject> currentGunObject;
  int currentIdGun = -1;
  engine::DateTime oldDateTime;
  float timer = 0;
  bool isNeedActivateTimer = false;
  float minDamage = 0;
  float maxDamage = 0;
  bool isHideGun = true;
  bool isHideLaser = true;
  bool isCanShoot = false;
  bool isUnlimitedShoot = false;
  bool isListening = false;
  ListenerList<IGunInfoListener> gunListeners;
};

}  // namespace verdantOrb
