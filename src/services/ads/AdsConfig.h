// The advertising settings, from "config/ads.json": switches, unit ids, test devices, rules and intervals.
#pragma once

#include <string>
#include <vector>

#include "core/Common.h"
#include "engine/files/Config.h"

namespace verdantOrb {

NAMED_ENUM(AdsEvent, SceneAndPopup = 0);

/// Shows every `rate`-th interstitial of an event after its first `skip` calls, `delay` seconds later.
struct AdsRule {
  AdsEvent adsEvent = AdsEvent::SceneAndPopup;
  int skip = 0;
  int rate = 1;
  float delay = 0;

  RECORD_FIELDS(adsEvent, skip, rate, delay)
};

struct AdsConfig {
  bool isEnabled = true;
  bool needAppId = true;
  bool needRewardId = true;
  bool isManualBannerSchedule = false;
  std::string appIdAndroid;
  std::string bannerIdAndroid;
  std::string interIdAndroid;
  std::string rewardIdAndroid;
  std::vector<std::string> testDevices;
  /// The least banner height, in density-independent pixels.
  float min_dp = 50;
  std::vector<AdsRule> rules;
  /// No interstitial this many seconds after an interstitial.
  float TimeDisplay = 60;
  /// No interstitial this many seconds after a rewarded video.
  float TimeDisplayReward = 30;
  bool m_isBannerVisible = true;

  RECORD_FIELDS(isEnabled, needAppId, needRewardId, isManualBannerSchedule, appIdAndroid, bannerIdAndroid,
                interIdAndroid, rewardIdAndroid, testDevices, min_dp, rules, TimeDisplay, TimeDisplayReward,
                m_isBannerVisible)

  void Validate(const ConfigRules& check) const {
    for (const AdsRule& rule : rules) check.Require(rule.rate > 0, "a rule's rate must be above 0");
    check.Require(min_dp >= 0 && TimeDisplay >= 0 && TimeDisplayReward >= 0,
                  "sizes and intervals are not negative");
  }
};

}  // namespace verdantOrb
