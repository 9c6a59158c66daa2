// The interfaces through which screens and controllers learn of changes to the profile. Register them
// with DataManager; a listener that is destroyed leaves its lists by itself.
#pragma once

#include <cstdint>
#include <variant>

#include "core/data/DayInfoParameters.h"
#include "core/data/GameEnums.h"
#include "core/data/Live.h"
#include "core/data/PlayerData.h"
#include "engine/base/Signal.h"
#include "engine/time/DateTime.h"

namespace verdantOrb {

/// A float for `Main`, `Growth`, `Decline` and `DeltaParameter`; the integer 0 for the others.
using ParameterValue = std::variant<int, float>;

/// The value as a float, whichever it holds.
inline float AsFloat(const ParameterValue& value) {
  return std::visit([](auto number) { return static_cast<float>(number); }, value);
}

/// Money and crystals alike: the balance after the change and before it.
class IMoneyListener : public engine::Listener {
 public:
  virtual void OnMoneyChange(int64_t newMoney, int64_t oldMoney) = 0;
};

class IModeGameListener : public engine::Listener {
 public:
  virtual void OnModeChange(const Live<GameModeData>& gameModeData) = 0;
};

class ILuckySpinListener : public engine::Listener {
 public:
  virtual void OnLuckySpinChange(int newLuckySpin, int oldLuckySpin) = 0;
};

/// Told of the planet's values: after each day every parameter in declaration order, then the layers.
class IParameterListener : public engine::Listener {
 public:
  virtual void OnParameterChange(ParameterType parameterType, ParameterValue newValue) = 0;
  virtual void OnChangeLayerPlanet(const Live<InfoLayer>& infoLayer) = 0;
};

/// Told once per generated day.
class IDateListener : public engine::Listener {
 public:
  virtual void OnDateChange(engine::DateTime newDate) = 0;
};

class IBulletListener : public engine::Listener {
 public:
  virtual void OnBulletChange(int newBullet, int oldBullet) = 0;
};

}  // namespace verdantOrb
