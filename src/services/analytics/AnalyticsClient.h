// The analytics service of the whole process. Without one, events go nowhere.
#pragma once

#include <memory>

#include "core/helpers/Singleton.h"
#include "services/analytics/AnalyticsService.h"

namespace verdantOrb {

class AnalyticsClient : public Singleton<AnalyticsClient> {
 public:
  void Use(std::unique_ptr<IAnalyticsService> newService) { service = std::move(newService); }
  /// None until the platform has given one.
  IAnalyticsService* Service() const { return service.get(); }

  /// The bootstrap's start: logging off, the key, the session event. Nothing without a key.
  void Start(const std::string& apiKey);
  /// Sends the game's own moments that lower folders only signal: a new run, a language, an upgrade.
  void ListenToGame();

 protected:
  void OnCreate() override;

 private:
  std::unique_ptr<IAnalyticsService> service;
};

}  // namespace verdantOrb
