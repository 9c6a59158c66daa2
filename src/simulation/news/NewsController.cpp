/*
 * Supplies the news ticker with lines and decides when a reward is offered. For the ticker,
 * SetNewMessage stores one pending pair of text keys and GetNewMessage consumes it, drawing a line
 * by the planet's mood when none waits. For rewards, CheckReward is meant to be polled: it starts
 * a pause, OnUpdate ends the pause, and the next poll makes the offer, whose close callback starts
 * the next pause. Init must run first, since both halves read the config it stores.
 */
#include "simulation/news/NewsController.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/data/SavedDate.h"
#include "core/helpers/UtilityQR.h"
#include "core/localization/QLocalizationManager.h"

namespace verdantOrb {
namespace {

// A draw above this makes the reward a hard one; otherwise it is money.
constexpr float kHardChance = 0.7f;
constexpr int kHardLow = 9;
constexpr int kHardHigh = 15;
// Every 500 days, rounded to the nearest step, add 50,000 to a money reward.
constexpr float kDaysPerStep = 500;
constexpr int64_t kMoneyPerStep = 50000;

// A single space counts as blank as well, which also catches two empty texts joined by a space.
bool IsBlank(const std::string& key) { return key.empty() || key == " "; }

float Value(ParameterType type) { return AsFloat(DataManager::Instance().GetValueParameter(type)); }

}  // namespace

void NewsInfoConfig::Validate(const engine::ConfigRules& rules) const {
  for (const TypeNewsEnum type : MembersOf<TypeNewsEnum>()) {
    // Requires an entry for each kind, not filled halves; GenerateNew copes with empty ones.
    rules.Require(std::ranges::any_of(NewsInfos.NewsMessage,
                                      [type](const NewsInfo& info) { return info.TypeNews == type; }),
                  fmt::format("the news need lines of the kind {}", NameOf(type)));
  }
  // Equal bounds are allowed and leave the middle band empty, so Mood then gives only the low and
  // high kinds.
  rules.Require(NewsInfos.MainParameterN <= NewsInfos.MainParameterM,
                "MainParameterN may not exceed MainParameterM");
  rules.Require(InfoRewardNews.time > 0, "a news reward must stay for some time");
  rules.Require(InfoRewardNews.timerMin >= 0 && InfoRewardNews.timerMin <= InfoRewardNews.timerMax,
                "the reward pause needs 0 <= timerMin <= timerMax");
  rules.Require(InfoRewardNews.reward >= 0, "the news reward may not be negative");
}

void NewsController::Init(NewsInfoConfig newsInfoConfig) {
  newsConfig = std::move(newsInfoConfig);
  // The exchange registers the listener once, however often Init runs.
  if (!std::exchange(isListening, true)) DataManager::Instance().AddLanguageListener(*this);
  isDisplayReward = false;
  timeUpdateShoot = newsConfig.TimeUpdateNews;
}

void NewsController::OnDestroy() {
  // At shutdown the data manager may already be gone, and then there is nothing to unregister
  // from.
  if (isListening && DataManager::IsAwake()) DataManager::Instance().RemoveLanguageListener(*this);
}

void NewsController::OnLanguageChange(TypeLanguageEnum) { onLanguageChanged(); }

// Each bound belongs to the band above it: with N 1,000 and M 5,000, a value of 1,000 is in the
// middle band and 5,000 in the high one. Growth equal to decline counts as declining.
TypeNewsEnum NewsController::Mood() const {
  const float main = Value(ParameterType::Main);
  const bool grows = Value(ParameterType::Growth) > Value(ParameterType::Decline);
  const auto n = static_cast<float>(newsConfig.NewsInfos.MainParameterN);
  const auto m = static_cast<float>(newsConfig.NewsInfos.MainParameterM);
  if (main < n) return grows ? TypeNewsEnum::Type1 : TypeNewsEnum::Type4;
  if (main < m) return grows ? TypeNewsEnum::Type2 : TypeNewsEnum::Type5;
  return grows ? TypeNewsEnum::Type3 : TypeNewsEnum::Type6;
}

// Shuffles the halves inside the stored config and takes the first of each, so their order there
// carries no meaning. Without a first half both keys are empty, and GetNewMessage falls back to
// the error text.
void NewsController::GenerateNew() {
  const TypeNewsEnum type = Mood();
  auto& lines = newsConfig.NewsInfos.NewsMessage;
  const auto info = std::ranges::find(lines, type, &NewsInfo::TypeNews);
  if (info == lines.end()) return SetNewMessage("", "", false);
  if (info->partOne.empty()) return SetNewMessage("", "", false);
  UtilityQR::Shuffle(info->partOne);
  if (info->partTwo.empty()) return SetNewMessage(info->partOne.front(), "", false);
  UtilityQR::Shuffle(info->partTwo);
  SetNewMessage(info->partOne.front(), info->partTwo.front(), false);
}

std::string NewsController::GetNewMessage() {
  if (!isNewMessage) GenerateNew();
  // Clearing the flag frees the slot, so the next call draws a fresh line unless one is set before
  // it.
  isNewMessage = false;
  auto& texts = QTools::QLocalizationManager::Instance();
  std::string text;
  // A second half without a first is ignored.
  if (!IsBlank(keyOne)) {
    text = IsBlank(keyTwo) ? texts.GetLocalText(keyOne)
                           : fmt::format("{} {}", texts.GetLocalText(keyOne), texts.GetLocalText(keyTwo));
  }
  return IsBlank(text) ? texts.GetLocalText(keyError) : text;
}

void NewsController::SetNewMessage(const NewsMessage& message, bool isNew) {
  SetNewMessage(message.partOne, message.partTwo, isNew);
}

void NewsController::SetNewMessage(const std::string& partOne, const std::string& partTwo, bool isNew) {
  // A pending line is not overwritten: one that arrives before GetNewMessage has taken the last is
  // dropped, though isNew still triggers the action.
  if (!isNewMessage) {
    keyOne = partOne;
    keyTwo = partTwo;
    isNewMessage = true;
  }
  if (isNew) NewMessageAction();
}

void NewsController::GenerateTimerReward() {
  const InfoRewardNews& info = newsConfig.InfoRewardNews;
  time = Dice().Range(info.timerMin, info.timerMax);
  // The end is kept as a date, and OnUpdate recomputes the time left from the clock instead of
  // summing frames.
  needDateTime = ProfileNow().AddSeconds(time);
  timer = time;
  isTimerReward = true;
  isCanReward = false;
}

void NewsController::OnUpdate() {
  if (!isTimerReward) return;
  timer = needDateTime - ProfileNow();
  if (timer < 0) {
    isTimerReward = false;
    isCanReward = true;
  }
}

// Returns whether an offer is on display. The first call only starts the pause and returns false.
bool NewsController::CheckReward() {
  if (!isCanReward) {
    if (!isTimerReward) GenerateTimerReward();
    return isDisplayReward;
  }
  // isCanReward stays set until the offer closes, so this keeps further polls from drawing a
  // second reward.
  if (isDisplayReward) return true;
  isDisplayReward = true;
  // Halves go to the even neighbour: days 750 and 1,250 both make two steps.
  const int64_t steps = RoundToLong(static_cast<float>(DataManager::Instance().LastDay()) / kDaysPerStep);
  const bool isHard = Dice().Fraction() > kHardChance;
  // With a base reward of 10,000 on day 1,200, 2.4 rounds to 2 steps and the money is 110,000.
  const int64_t amount =
      isHard ? Dice().Range(kHardLow, kHardHigh + 1)
             : newsConfig.InfoRewardNews.reward + TruncateToInt(static_cast<double>(steps * kMoneyPerStep));
  // The panel must call this when the offer ends, or no further pause starts. It captures the
  // controller, so it may not be called after the controller is destroyed.
  const auto close = [this] {
    GenerateTimerReward();
    isDisplayReward = false;
  };
  if (showRewardPanel) {
    showRewardPanel(isHard, amount, newsConfig.InfoRewardNews.time, close);
  } else {
    // Without a panel the offer ends at once and the next pause begins, yet this call still
    // returns true.
    close();
  }
  return true;
}

}  // namespace verdantOrb
