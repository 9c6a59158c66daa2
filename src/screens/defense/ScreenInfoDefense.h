// The defence popup, opened from the top bar: one row per defence stage with its parts, the current
// stage's part filling as its days go by, the days to the next stage, and the title and description of
// the stage tapped (a stage still ahead keeps them secret).
#pragma once

#include <functional>
#include <vector>

#include "core/screens/GUIScreen.h"
#include "core/screens/PopupPause.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "planet/defense/DefensePlanetController.h"
#include "screens/defense/DefenseWidgets.h"

namespace verdantOrb {

/// One part of a stage row.
class PartDefenseSlider : public DefensePartBar {
 public:
  explicit PartDefenseSlider(engine::Widget& part) : DefensePartBar(part, "startImage", "endImage") {}
};

/// One stage row of the popup: its icon, which selects it, and its parts.
class PartDefenseInfo : public Component {
 public:
  PartDefenseInfo();

  void Init(StateDefenseEnum stage, const std::string& icon, int count, int indexCurrentPart,
            bool isCompleted, bool isEnd, std::function<void(StateDefenseEnum)> onSelect);
  /// Parts before `index` full, the part at `index` at `value`.
  void UpdateValue(int index, float value);
  StateDefenseEnum CurrentState() const { return currentState; }

  engine::Button& selectStateButton;
  engine::Image& iconImage;
  /// Colours of the theme for a reached and an unreached part.
  std::string completedSprite = "crystal";
  std::string nonCompletedSprite = "edge";
  std::vector<PartDefenseSlider> partDefenseSliders;
  std::string buttonClickAudioClip = "click";

 private:
  StateDefenseEnum currentState = StateDefenseEnum::None;
  std::function<void(StateDefenseEnum)> selectAction;
};

class ScreenInfoDefense : public GUIScreen, public IProgressDefenseListener {
 public:
  ScreenInfoDefense();

  /// At game start: the rows, once.
  void Init(DefensePlanetController& controller);
  void ClosePopup();
  void DisplayInfoDefense(StateDefenseEnum stage);

  void OnShow() override;
  void OnHide() override { pause.Release(); }
  void EndEffect() override;
  void BackButton() override { ClosePopup(); }
  void OnProgressChange(PartDefenseEnum currentPart, float value, int countDay) override;
  void OnNewProgress() override { UpdateInformationDefense(); }

  const std::vector<PartDefenseInfo*>& Rows() const { return defenseSlidersList; }

  engine::Label& infoNextStateText;
  engine::Label* titleStateText;
  engine::Label& titleText;
  engine::Label& descriptionText;
  engine::Image* currentIconImage;
  engine::Image* decorIconImage;
  std::string defaultColor = "quiet";
  std::string completeColor = "crystal";
  engine::Widget& contentTransform;
  std::string keyNextState = "defenseNext_Text";
  std::string keyEndState = "defenseEnd_Text";
  std::string keyState = "defenseStage";
  std::string keyBlockStateTitle = "defenseBlock_Title";
  std::string keyBlockStateDescr = "defenseBlock_Desc";

  bool isEndUpdate = false;
  int countDayNext = 0;

 protected:
  void OnDestroy() override;

 private:
  void UpdateInformationDefense();
  void ShowNextStateText();
  void UpdateSlider(float value);

  engine::Button* closeButton;
  engine::Button* secondCloseButton;
  std::vector<PartDefenseInfo*> defenseSlidersList;
  PopupPause pause;
  DefensePlanetController* controller = nullptr;
};

}  // namespace verdantOrb
