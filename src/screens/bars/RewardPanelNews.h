// The ticker's occasional offer: money or crystals for a video, for a few seconds, in place of the news.
#pragma once

#include "core/Common.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "screens/bars/PanelNewsMessage.h"

namespace verdantOrb {

/// Sits on the panel's widget.
class RewardPanelNews : public Component {
 public:
  RewardPanelNews();

  /// Shows the offer in place of the ticker; `close` runs once when it has gone, whichever way.
  void Init(PanelNewsMessage& panelNewsMessage, bool isHard, int64_t rewardMoney, float time, Action close);
  /// The video, then the reward and the close; without a video a toast, and the offer stays.
  void GetReward();
  void ClosePanel();
  bool IsActivate() const { return isActivate; }

  std::string buttonClickAudioClip = "click";

 protected:
  void OnUpdate() override;

 private:
  void Hide();

  Widget& panelTransform;
  Button& closeButton;
  Button& getButton;
  Widget& rewardTransform;
  Widget& rewardHardTransform;
  Label& rewardText;
  Label& rewardHardText;
  Label& timerText;
  Slider& timerSlider;
  int64_t reward = 0;
  bool isActivate = false;
  bool isHard = false;
  double timer = 0;
  float time = 0;
  DateTime needDateTime;
  Action closeAction;
};

}  // namespace verdantOrb
