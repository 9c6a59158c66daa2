// What a mode's news ticker may say, by the planet's mood, and how often it offers a reward.
#pragma once

#include <string>
#include <vector>

#include "engine/files/Config.h"

namespace verdantOrb {

/// The kind of line: the population's band (below N, to M, above), and whether it grows (1 to 3) or
/// declines (4 to 6).
NAMED_ENUM(TypeNewsEnum, Type1 = 0, Type2 = 1, Type3 = 2, Type4 = 3, Type5 = 4, Type6 = 5);

/// One kind's halves: any first goes with any second.
struct NewsInfo {
  TypeNewsEnum TypeNews = TypeNewsEnum::Type1;
  std::vector<std::string> partOne;
  std::vector<std::string> partTwo;

  RECORD_FIELDS(TypeNews, partOne, partTwo)
};

struct NewsInfoDefault {
  int64_t MainParameterN = 0;
  int64_t MainParameterM = 0;
  std::vector<NewsInfo> NewsMessage;

  RECORD_FIELDS(MainParameterN, MainParameterM, NewsMessage)
};

struct InfoRewardNews {
  /// The money of a money reward before the day's share.
  int64_t reward = 0;
  /// Seconds the offer stays.
  float time = 0;
  /// The pause before the next offer is drawn between these, in seconds.
  float timerMin = 0;
  float timerMax = 0;

  RECORD_FIELDS(reward, time, timerMin, timerMax)
};

struct NewsInfoConfig {
  NewsInfoDefault NewsInfos;
  verdantOrb::InfoRewardNews InfoRewardNews;
  float TimeUpdateNews = 0;

  RECORD_FIELDS(NewsInfos, InfoRewardNews, TimeUpdateNews)
  void Validate(const engine::ConfigRules& rules) const;
};

/// One chosen line: two text keys, either of which may be empty.
struct NewsMessage {
  NewsMessage(std::string partOne, std::string partTwo)
      : partOne(std::move(partOne)), partTwo(std::move(partTwo)) {}

  std::string partOne;
  std::string partTwo;
};

}  // namespace verdantOrb
