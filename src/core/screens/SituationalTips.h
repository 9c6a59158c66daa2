// Tutorial tips: one at a time, a bubble or a dialog at an anchor of the screen, with an arrow, a pointing
// finger, a dimmed backdrop with a hole over the control to press, and perhaps a pause of the game.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/GameEnums.h"
#include "core/helpers/Singleton.h"
#include "core/screens/PopupPause.h"
#include "engine/files/Config.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace verdantOrb {

NAMED_ENUM(TipType, OnlyText = 0, Dialog = 1);
NAMED_ENUM(AnchorTipType, None = 0, TopLeft = 1, TopCenter = 2, TopRight = 3, MiddleLeft = 4,
           MiddleCenter = 5, MiddleRight = 6, BottomLeft = 7, BottomCenter = 8, BottomRight = 9);
NAMED_ENUM(ArrowDirectionType, None = 0, Left = 1, Up = 2, Right = 3, Down = 4);

/// The point of the screen a tip is pinned to, x from the left and y from the bottom, both 0 to 1.
Vec2 AnchorPoint(AnchorTipType type);

/// One tip of a screen. Widgets are named by their path inside the screen's layout.
struct AddSituationalTips {
  StepTutorEnum IdSituationalTip = StepTutorEnum::Step1;
  /// Text key.
  std::string message;
  TipType tipType = TipType::OnlyText;
  AnchorTipType achorType = AnchorTipType::MiddleCenter;
  /// From the anchor, x to the right and y up.
  Vec2 anchoredPosition{0};
  bool isDefaultContainer = true;
  std::string extraContainer;
  ArrowDirectionType arrowDirection = ArrowDirectionType::None;
  /// The control uncovered in the backdrop; empty for none.
  std::string maskTargetRectTransform;
  bool isNeedActionOnClick = false;
  bool isNeedFinger = false;
  /// Where the finger points: on the screen without a mask target, from the target's centre with one.
  Vec2 fingerMove{0};
  float fingerZAngle = 0;
  bool isNeedPause = false;

  RECORD_FIELDS(IdSituationalTip, message, tipType, achorType, anchoredPosition, isDefaultContainer,
                extraContainer, arrowDirection, maskTargetRectTransform, isNeedActionOnClick, isNeedFinger,
                fingerMove, fingerZAngle, isNeedPause)
};

/// The tips of every screen that has some, by the screen's class name: "config/tips.json".
struct TipsConfig {
  std::map<std::string, std::vector<AddSituationalTips>> screens;

  RECORD_FIELDS(screens)
};

/// The component of a tip made from the "SituationalTip" layout.
class SituationalTip : public Component {
 public:
  SituationalTip();

  void SetTipType(TipType type);
  void SetText(const std::string& text);
  void ShowArrowByType(ArrowDirectionType type);
  /// The finger, shown or not, at a point of the screen and turned by `zAngle` degrees.
  void PlaceFinger(bool isShown, Vec2 point, float zAngle);
  /// The hole over a control; without one the whole backdrop is dim.
  void SetMaskTarget(Widget* target);
  /// The hide animation, then the tip destroys itself.
  void Hide();
  /// Shows whether a press closes it yet: a bubble's line that invites going on, a dialog's live button.
  void SetCanClose(bool canClose);
  /// Closed only by pressing the control it frames, which needs no invitation.
  bool isWaitingForTarget = false;

  Widget& Root() const { return root; }
  Widget& TipRect() const { return tipRect; }
  Button& MaskButton() const { return maskButton; }
  Button& EndShowButton() const { return endShowButton; }
  Button& DialogButton() const { return dialogButton; }
  TipType CurTipType() const { return curTipType; }

  std::string buttonClickAudioClip = "click";

 protected:
  void OnUpdate() override;

 private:
  Routine Type(std::string text);
  void FitMask();
  void PlaceArrows();

  Widget& root;
  Widget& maskCanvasGroup;
  std::vector<Widget*> shades;
  Button& endShowButton;
  Button& maskButton;
  Widget& tipRect;
  Label& messageText;
  Label& continueText;
  Widget& dialogPanel;
  Widget& dialogInner;
  Label& panelNewsMessageNpc;
  Button& dialogButton;
  Label& fingerImage;
  std::vector<std::pair<ArrowDirectionType, Widget*>> arrows;
  Handle<Widget> maskTarget;
  bool hasMaskTarget = false;
  TipType curTipType = TipType::OnlyText;
  RoutineHandle typing;
};

/// One per scene, on the scene's root: shows the tips the screens hand it.
class SituationalTipsController : public Singleton<SituationalTipsController> {
 public:
  SituationalTipsController() { BecomeInstance(); }

  /// Shows the tip once no other is on screen; it can be closed `timeToShow` real seconds after this call.
  void ShowTip(const AddSituationalTips& addSituationalTips, Action onClickAction, Action onEndShowAction);
  /// The back key: closes the tip on screen at once; false when there is none.
  bool HideForce();
  /// Closes the tip normally when it may be closed, or at once when forced.
  void TryHideTip(SituationalTip& tip, Action clickAction, bool forceHide);
  /// Stops the game's time until the tip on screen closes.
  void Paused();
  /// Runs `ask` (which shows the step's tip) once `isDue` holds and the screens are free for a tip: no tip up
  /// or on its way, nothing over the screens. Asking again for a step still waiting changes nothing.
  void AskWhenFree(StepTutorEnum step, std::function<bool()> isDue, Action ask);

  SituationalTip* CurrentTip() const { return currentTip.Get(); }
  /// A tip is on screen or waits to be: a new step starts only when this is false.
  bool IsTipShowing() const { return currentTip || isPreparing || waitingShows > 0; }
  /// The pointer image that steps move over objects of the world, when the tips canvas has one.
  Widget* GetTutorImage() const;
  /// Where tips go, unless a tip names a container of its own.
  void SetCanvas(Widget& canvas) { canvasTransform = canvas; }

  /// The step that the next screen's tip lookup uses.
  StepTutorEnum IdTutor = StepTutorEnum::Step1;
  float timeToShow = 2;
  /// Told when a tip closed normally: the step of that tip.
  Signal<StepTutorEnum> onStepEnded;

 private:
  Routine Show(AddSituationalTips record, Action onClickAction, Action onEndShowAction);
  Routine AskLater(StepTutorEnum step, std::function<bool()> isDue, Action ask);
  /// Something is over the screens that a tip must not cover or be covered by: an overlay, a popup that
  /// pauses, the loading view or the quit dialog.
  static bool IsHeldBack();
  void OnEndShow(const Action& clickAction, SituationalTip& tip);
  Routine HideTip(Handle<SituationalTip> tip, StepTutorEnum step);

  Handle<Widget> canvasTransform;
  Handle<SituationalTip> currentTip;
  StepTutorEnum currentStep = StepTutorEnum::Step1;
  Action OnEndShowAction;
  Action OnClickAction;
  RoutineHandle closing;
  Handle<SituationalTip> closingTip;
  bool isCanHide = false;
  /// Taken by a tip that asks for a pause, given back when it closes; going with its scene, it gives the
  /// time back.
  PopupPause timeStop{PopupPause::Kind::Time};
  bool isSetedPause = false;
  bool isClosing = false;
  bool isPreparing = false;
  int waitingShows = 0;
  std::vector<StepTutorEnum> askedSteps;
};

/// The tips of a screen class, from "config/tips.json"; none when it has none.
const std::vector<AddSituationalTips>& TipsOf(std::string_view screenClassName);
/// The screen's first tip of the step; "FAIL TUTOR id = " and the step in the log, and null, when there is
/// none or no tips controller to show it.
const AddSituationalTips* FindStepTip(std::string_view screenClassName, StepTutorEnum step);
/// The screen convention: the screen's tip of the step, shown with the screen's click action and the end
/// action; false, and the failure in the log, when there is none.
bool ShowStepTip(std::string_view screenClassName, StepTutorEnum step, Action onClick, Action onEnd);
/// Marks the step completed in the profile.
void CompleteStep(StepTutorEnum step);

}  // namespace verdantOrb
