// The news ticker's lines, made from the planet's state, and the timer of the ticker's occasional reward.
#pragma once

#include "core/Common.h"
#include "core/localization/ILanguageListener.h"
#include "simulation/news/NewsConfig.h"

namespace verdantOrb {

class NewsController : public Component, public ILanguageListener {
 public:
  void Init(NewsInfoConfig newsInfoConfig);

  /// The next line, in the current language; the fallback line when there is nothing to say.
  std::string GetNewMessage();
  /// Runs the reward timer and opens the reward panel when one is due; true while the panel is shown.
  bool CheckReward();
  void OnLanguageChange(TypeLanguageEnum newLanguage) override;

  /// Keeps the line unless one is pending already; a new line is announced.
  void SetNewMessage(const NewsMessage& message, bool isNew);
  void SetNewMessage(const std::string& partOne, const std::string& partTwo, bool isNew);

  bool IsDisplayReward() const { return isDisplayReward; }
  float TimeUpdateShoot() const { return timeUpdateShoot; }
  /// Seconds left before the next offer while the timer runs.
  double Timer() const { return timer; }

  /// Announces a pending line: the bottom bar starts typing it.
  Signal<> NewMessageAction;
  /// The bar opens its reward panel with these: crystals or money, the amount, the seconds it stays, and
  /// what to run once it has closed.
  std::function<void(bool isHard, int64_t reward, float time, Action close)> showRewardPanel;
  /// The language changed: the bar types its opening line again.
  Signal<> onLanguageChanged;

  std::string keyError = "No_Connection";

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  /// The kind of line the planet's state calls for.
  TypeNewsEnum Mood() const;
  void GenerateNew();
  void GenerateTimerReward();

  NewsInfoConfig newsConfig;
  std::string keyOne;
  std::string keyTwo;
  bool isNewMessage = false;
  bool isTimerReward = false;
  bool isCanReward = false;
  bool isDisplayReward = false;
  bool isListening = false;
  double timer = 0;
  float time = 0;
  float timeUpdateShoot = 0;
  DateTime needDateTime;
};

}  // namespace verdantOrb
