// The gun's levels, read from config/guns.json: each level's model, refill time, damage range, prices and
// bullet capacity, and the balance block that grows the capacity and prices and turns damage into layers.
#pragma once

#include <string>
#include <vector>

#include "core/data/GameEnums.h"
#include "engine/files/Config.h"

namespace verdantOrb {

struct GunInfo {
  std::string keyTitle;
  int Lvl = 1;
  /// Seconds of real time per refilled bullet.
  float TimeActivate = 20;
  /// The model, by its name in config/weapons.json.
  std::string GunObject = "PlasmaGun";
  /// Played after every shot; optional.
  std::string shootClip;
  float koefDamage = 1;
  /// Not read.
  float timeReload = 0;
  /// Crystals to reach this level from the level below.
  int64_t costGun = 0;
  int basicCountBullet = 5;
  int basicCostUpgrade = 10;
  float minDamageGun = 1;
  float maxDamageGun = 1;

  RECORD_FIELDS(keyTitle, Lvl, TimeActivate, GunObject, shootClip, koefDamage, timeReload, costGun,
                basicCountBullet, basicCostUpgrade, minDamageGun, maxDamageGun)
};

struct BalanceGunInfo {
  float _koefCountBullet = 1.2f;
  float _koefCostUpgradeBullet = 1.3f;
  float _koefLayerGround = 1e-4f;
  float _koefLayerWater = 1e-4f;
  float _koefLayerClouds = 1e-4f;
  float _koefLayerAir = 1e-4f;

  float KoefCountBullet() const { return _koefCountBullet; }
  float KoefCostUpgradeBullet() const { return _koefCostUpgradeBullet; }
  float KoefLayerGround() const { return _koefLayerGround; }
  float KoefLayerWater() const { return _koefLayerWater; }
  float KoefLayerClouds() const { return _koefLayerClouds; }
  float KoefLayerAir() const { return _koefLayerAir; }

  RECORD_FIELDS(_koefCountBullet, _koefCostUpgradeBullet, _koefLayerGround, _koefLayerWater, _koefLayerClouds,
                _koefLayerAir)
};

struct GunInfoConfig {
  verdantOrb::BalanceGunInfo BalanceGunInfo;
  /// Levels 1 to N in order: the gun is at its top once the saved level is N or more.
  std::vector<GunInfo> LvlGun;

  RECORD_FIELDS(BalanceGunInfo, LvlGun)
  void Validate(const engine::ConfigRules& rules) const;

  /// The first row of that level, or null.
  const GunInfo* GetInfo(int lvl) const;
};

inline constexpr const char* kGunsConfigFile = "config/guns.json";

}  // namespace verdantOrb
