#include "core/screens/SituationalTips.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/helpers/Invoker.h"
#include "core/localization/QLocalizationManager.h"
#include "core/screens/GUIController.h"
#include "core/screens/Overlay.h"
#include "core/screens/ScreenMessageExit.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutFile.h"

namespace verdantOrb {
namespace {

constexpr float kShowSeconds = 0.2f;
constexpr float kHideFadeSeconds = 0.19f;
constexpr float kHideSeconds = 0.2f;
constexpr float kDestroySeconds = 0.5f;
constexpr float kLetterSeconds = 0.02f;

std::string Localised(const std::string& key) {
  return QTools::QLocalizationManager::Instance().GetLocalText(key);
}

}  // namespace

Vec2 AnchorPoint(AnchorTipType type) {
  switch (type) {
    case AnchorTipType::TopLeft: return {0, 1};
    case AnchorTipType::TopCenter: return {0.5f, 1};
    case AnchorTipType::TopRight: return {1, 1};
    case AnchorTipType::MiddleLeft: return {0, 0.5f};
    case AnchorTipType::MiddleRight: return {1, 0.5f};
    case AnchorTipType::BottomLeft: return {0, 0};
    case AnchorTipType::BottomCenter: return {0.5f, 0};
    case AnchorTipType::BottomRight: return {1, 0};
    default: return {0.5f, 0.5f};
  }
}

SituationalTip::SituationalTip()
    : root(dynamic_cast<Widget&>(node)),
      maskCanvasGroup(root.Find<Widget>("mask")),
      endShowButton(root.Find<Button>("mask/endShowButton")),
      maskButton(root.Find<Button>("mask/maskButton")),
      tipRect(root.Find<Widget>("tipRect")),
      messageText(root.Find<Label>("tipRect/messageText")),
      continueText(root.Find<Label>("tipRect/continueText")),
      dialogPanel(root.Find<Widget>("dialogPanel")),
      dialogInner(root.Find<Widget>("dialogPanel/innerPanel")),
      panelNewsMessageNpc(root.Find<Label>("dialogPanel/innerPanel/panelNewsMessageNpc")),
      dialogButton(root.Find<Button>("dialogPanel/innerPanel/dialogButton")),
      fingerImage(root.Find<Label>("fingerImage")) {
  for (const char* side : {"shadeTop", "shadeBottom", "shadeLeft", "shadeRight"}) {
    shades.push_back(&maskCanvasGroup.Find<Widget>(side));
  }
  for (const ArrowDirectionType type : MembersOf<ArrowDirectionType>()) {
    if (type == ArrowDirectionType::None) continue;
    arrows.emplace_back(type, &root.Find<Widget>("tipArrows/arrow" + NameOf(type)));
  }
  tipRect.scale = Vec3(0, 0, 1);
  dialogInner.scale = Vec3(0, 0, 1);
  maskCanvasGroup.alpha = 0;
  SetMaskTarget(nullptr);
}

void SituationalTip::SetTipType(TipType type) {
  curTipType = type;
  const bool isDialog = type == TipType::Dialog;
  tipRect.SetActive(!isDialog);
  dialogPanel.SetActive(isDialog);
  Widget& grows = isDialog ? dialogInner : tipRect;
  Animate(grows).To(grows.scale, Vec3(1), kShowSeconds).RealTime();
  Animate(maskCanvasGroup).To(maskCanvasGroup.alpha, 1.f, kShowSeconds).RealTime();
}

void SituationalTip::SetText(const std::string& text) {
  if (curTipType == TipType::Dialog) {
    typing.Stop();
    typing = StartRoutine(Type(text));
    return;
  }
  messageText.SetText(text);
  if (text.empty()) tipRect.SetActive(false);
}

Routine SituationalTip::Type(std::string text) {
  // As many letters as the real time allows, so that a slow frame does not slow the typing.
  const std::u32string letters = DecodeUtf8(text);
  const double start = Clock().RealTime();
  std::string shown;
  for (size_t typed = 0; typed < letters.size();) {
    const auto due = static_cast<size_t>((Clock().RealTime() - start) / kLetterSeconds) + 1;
    for (; typed < std::min(due, letters.size()); ++typed) AppendUtf8(shown, letters[typed]);
    panelNewsMessageNpc.SetText(shown);
    co_await NextFrame();
  }
}

void SituationalTip::ShowArrowByType(ArrowDirectionType type) {
  for (auto& [direction, arrow] : arrows) arrow->SetActive(false);
  const auto first = std::ranges::find(arrows, type, &std::pair<ArrowDirectionType, Widget*>::first);
  if (first != arrows.end()) first->second->SetActive(true);
}

void SituationalTip::PlaceFinger(bool isShown, Vec2 point, float zAngle) {
  fingerImage.SetActive(isShown);
  // Wholly on the screen, however near its edge the thing pointed at is.
  const Vec2 room = root.ScreenArea().Size() - fingerImage.size;
  fingerImage.Pin({0, 0}, glm::clamp(point, Vec2(0), glm::max(room, Vec2(0))), fingerImage.size);
  fingerImage.rotation = FromEuler(Vec3(0, 0, zAngle));
}

void SituationalTip::SetCanClose(bool canClose) {
  // Until it may close, a bubble says nothing of going on and a dialog's button stays dim.
  continueText.SetActive(canClose && curTipType == TipType::OnlyText && !isWaitingForTarget);
  dialogButton.interactable = canClose;
}

void SituationalTip::SetMaskTarget(Widget* target) {
  maskTarget = target;
  hasMaskTarget = target != nullptr;
  maskButton.SetActive(hasMaskTarget);
  FitMask();
}

void SituationalTip::OnUpdate() {
  FitMask();
  PlaceArrows();
}

/// Places the canvas that holds the widget now, so that its area is that of this frame.
static void LayOutCanvasOf(const Node& widget) {
  for (const Node* up = &widget; up; up = up->Parent()) {
    if (auto* canvas = up->Get<Canvas>()) return canvas->LayOutNow();
  }
}

void SituationalTip::FitMask() {
  // Four shades frame the hole; without one the top shade covers everything. Both canvases are placed first,
  // as a frame that is not drawn places nothing.
  LayOutCanvasOf(root);
  if (hasMaskTarget && maskTarget) LayOutCanvasOf(*maskTarget);
  const Rect whole = root.ScreenArea();
  Rect hole{whole.min, whole.min};
  // A little room round the control keeps the ring off its edges.
  constexpr float kHoleMargin = 6;
  if (hasMaskTarget && maskTarget) hole = maskTarget->ScreenArea().Grown(kHoleMargin).Within(whole);
  const auto place = [&](Widget& widget, Rect area) {
    widget.Pin({0, 0}, area.min - whole.min, glm::max(area.max - area.min, Vec2(0)));
    widget.pivot = {0, 0};
  };
  if (!hasMaskTarget) {
    place(*shades[0], whole);
    for (size_t i = 1; i < shades.size(); ++i) shades[i]->SetActive(false);
    return;
  }
  for (Widget* shade : shades) shade->SetActive(true);
  place(*shades[0], {whole.min, {whole.max.x, hole.min.y}});
  place(*shades[1], {{whole.min.x, hole.max.y}, whole.max});
  place(*shades[2], {{whole.min.x, hole.min.y}, {hole.min.x, hole.max.y}});
  place(*shades[3], {{hole.max.x, hole.min.y}, {whole.max.x, hole.max.y}});
  place(maskButton, hole);
}

void SituationalTip::PlaceArrows() {
  // Just outside the bubble, in the middle of the side it points to, and hidden with the bubble.
  constexpr float kGap = 4;
  const Rect whole = root.ScreenArea();
  const Rect bubble = tipRect.ScreenArea();
  const Vec2 centre = bubble.Center() - whole.min;
  const Vec2 half = bubble.Size() / 2.f;
  for (auto& [direction, arrow] : arrows) {
    const Vec2 size = arrow->size;
    Vec2 at = centre;
    if (direction == ArrowDirectionType::Left) at.x -= half.x + kGap + size.x / 2;
    if (direction == ArrowDirectionType::Right) at.x += half.x + kGap + size.x / 2;
    if (direction == ArrowDirectionType::Up) at.y -= half.y + kGap + size.y / 2;
    if (direction == ArrowDirectionType::Down) at.y += half.y + kGap + size.y / 2;
    arrow->Pin({0, 0}, at - size / 2.f, size);
    arrow->alpha = tipRect.IsActiveSelf() ? std::min(tipRect.scale.x, 1.f) : 0.f;
  }
}

void SituationalTip::Hide() {
  Widget& shrinks = curTipType == TipType::Dialog ? dialogInner : tipRect;
  Animate(maskCanvasGroup).To(maskCanvasGroup.alpha, 0.f, kHideFadeSeconds).RealTime();
  Animate(shrinks).To(shrinks.scale, Vec3(0, 0, 1), kHideSeconds).RealTime().Then([this] {
    Log::Info("{}", node.name);
    Tweens().Stop(maskCanvasGroup);
    node.Destroy();
  });
}

void SituationalTipsController::ShowTip(const AddSituationalTips& addSituationalTips, Action onClickAction,
                                        Action onEndShowAction) {
  isCanHide = false;
  Invoker::InvokeDelayed(
      [self = Handle<SituationalTipsController>(this)] {
        if (!self) return;
        self->isCanHide = true;
        if (SituationalTip* tip = self->currentTip.Get()) tip->SetCanClose(true);
      },
      timeToShow);
  ++waitingShows;
  StartRoutine(Show(addSituationalTips, std::move(onClickAction), std::move(onEndShowAction)));
}

Routine SituationalTipsController::Show(AddSituationalTips record, Action onClickAction,
                                        Action onEndShowAction) {
  // One at a time: a tip that is being made counts as on screen. A tip waits for the screens to be seen and
  // answered: not under the loading view, an ad or the rate-us window, nor over a popup that is up.
  co_await Until([this] { return !currentTip && !isPreparing && !IsHeldBack(); });
  --waitingShows;
  isPreparing = true;
  co_await EndOfFrame();
  OnEndShowAction = std::move(onEndShowAction);
  if (record.isNeedPause) {
    timeStop.Hold();
    isSetedPause = true;
  }
  Widget* parent = canvasTransform.Get();
  if (!record.isDefaultContainer && !record.extraContainer.empty() && parent) {
    if (auto* extra = dynamic_cast<Widget*>(
            parent->Parent() ? parent->Parent()->TryFind(record.extraContainer) : nullptr)) {
      parent = extra;
    }
  }
  if (!parent) {
    isPreparing = false;
    co_return;
  }
  Widget& made = LoadLayout("SituationalTip", *parent);
  made.name = "tip_id_" + NameOf(record.IdSituationalTip);
  auto& tip = made.Add<SituationalTip>();
  currentTip = tip;
  isPreparing = false;
  currentStep = record.IdSituationalTip;
  isClosing = false;
  // The back key may force the tip away before it is laid out: what its press leads on to goes with it.
  OnClickAction = onClickAction;
  co_await EndOfFrame();
  if (!currentTip) co_return;

  tip.SetTipType(record.tipType);
  tip.SetText(Localised(record.message));
  const Vec2 point = AnchorPoint(record.achorType);
  Widget& rect = tip.TipRect();
  const Vec2 ours{point.x, 1 - point.y};  // the canvas counts y downwards
  rect.anchorMin = rect.anchorMax = rect.pivot = ours;
  rect.offset = {record.anchoredPosition.x, -record.anchoredPosition.y};
  tip.ShowArrowByType(record.arrowDirection);

  Widget* target = nullptr;
  if (!record.maskTargetRectTransform.empty()) {
    for (Node* up = parent; up && !target; up = up->Parent()) {
      target = dynamic_cast<Widget*>(up->TryFind(record.maskTargetRectTransform));
    }
  }
  // A control that is not on screen leaves the whole backdrop dim.
  if (target && !target->IsActiveInTree()) target = nullptr;
  tip.SetMaskTarget(target);
  const Vec2 origin = tip.Root().ScreenArea().min;
  const Vec2 finger = target ? target->ScreenArea().Center() - origin + record.fingerMove : record.fingerMove;
  tip.PlaceFinger(record.isNeedFinger, finger, record.fingerZAngle);

  const auto closeWith = [this, &tip](Action action) {
    return [this, handle = Handle<SituationalTip>(tip), action = std::move(action)] {
      if (!isCanHide || !handle || isClosing) return;
      OnEndShow(action, *handle);
    };
  };
  tip.isWaitingForTarget = target && record.isNeedActionOnClick;
  tip.SetCanClose(isCanHide);
  if (target && record.isNeedActionOnClick) {
    tip.MaskButton().onClick.Connect(tip, closeWith(onClickAction));
  } else if (record.tipType == TipType::Dialog) {
    tip.DialogButton().onClick.Connect(tip, [&tip, close = closeWith(onClickAction)] {
      Sounds().Play(tip.buttonClickAudioClip);
      close();
    });
  } else {
    tip.EndShowButton().onClick.Connect(tip, closeWith({}));
    if (target) tip.MaskButton().onClick.Connect(tip, closeWith({}));
  }
}

void SituationalTipsController::AskWhenFree(StepTutorEnum step, std::function<bool()> isDue, Action ask) {
  if (std::ranges::count(askedSteps, step)) return;
  askedSteps.push_back(step);
  StartRoutine(AskLater(step, std::move(isDue), std::move(ask)));
}

Routine SituationalTipsController::AskLater(StepTutorEnum step, std::function<bool()> isDue, Action ask) {
  // A step that comes by itself waits for every popup to go, not only for those that pause the game.
  co_await Until(
      [this, &isDue] { return !IsTipShowing() && GUIController::Instance().IsFreeForPopup() && isDue(); });
  std::erase(askedSteps, step);
  ask();
}

bool SituationalTipsController::IsHeldBack() {
  if (Overlay::Top() || PopupPause::IsStateHeld()) return true;
  if (!GUIController::IsAwake()) return false;
  // The quit dialog holds only the time, yet a tip over it would take the back key meant for it; a tip
  // that stops the time as the dialog fades out would leave it standing.
  GUIController& screens = GUIController::Instance();
  auto* quitDialog = screens.FoundScreen<ScreenMessageExit>();
  // Nor while a screen fades out on the game's clock, which a pausing tip stops: a tab's sheet left by the
  // tip's own switch of tabs stood half gone across the new one.
  return screens.IsCovered() || (quitDialog && quitDialog->Root().IsActiveInTree()) ||
         screens.IsScreenGoing();
}

void SituationalTipsController::OnEndShow(const Action& clickAction, SituationalTip& tip) {
  // A tip closes once, however often it is pressed while it goes.
  isClosing = true;
  if (closing.IsRunning()) {
    closing.Stop();
    if (closingTip) closingTip->node.SetActive(false);
  }
  closingTip = tip;
  timeStop.Release();
  closing = StartRoutine(HideTip(tip, currentStep));
  if (clickAction) clickAction();
  if (Action end = std::exchange(OnEndShowAction, nullptr)) end();
}

Routine SituationalTipsController::HideTip(Handle<SituationalTip> tip, StepTutorEnum step) {
  if (tip) tip->Hide();
  co_await RealSeconds(kDestroySeconds);
  if (tip) {
    Tweens().Stop(tip->Root());
    tip->node.Destroy();
  }
  onStepEnded(step);
}

bool SituationalTipsController::HideForce() {
  SituationalTip* tip = currentTip.Get();
  if (!tip || isClosing) return false;
  isClosing = true;
  if (Action click = std::exchange(OnClickAction, nullptr)) click();
  if (Action end = std::exchange(OnEndShowAction, nullptr)) end();
  tip->node.Destroy();
  currentTip = {};
  timeStop.Release();
  return true;
}

void SituationalTipsController::TryHideTip(SituationalTip& tip, Action clickAction, bool forceHide) {
  if (forceHide) {
    HideForce();
  } else if (isCanHide && !isClosing) {
    OnEndShow(clickAction, tip);
  }
}

void SituationalTipsController::Paused() { timeStop.Hold(); }

Widget* SituationalTipsController::GetTutorImage() const {
  Widget* canvas = canvasTransform.Get();
  return canvas ? dynamic_cast<Widget*>(canvas->TryFind("ScreenTips/TutorImage")) : nullptr;
}

const std::vector<AddSituationalTips>& TipsOf(std::string_view screenClassName) {
  static const TipsConfig config = LoadConfig<TipsConfig>("config/tips.json");
  static const std::vector<AddSituationalTips> none;
  const auto found = config.screens.find(std::string(screenClassName));
  return found == config.screens.end() ? none : found->second;
}

const AddSituationalTips* FindStepTip(std::string_view screenClassName, StepTutorEnum step) {
  const auto& tips = TipsOf(screenClassName);
  const auto record = std::ranges::find(tips, step, &AddSituationalTips::IdSituationalTip);
  if (record == tips.end() || !SituationalTipsController::IsAwake()) {
    Log::Error("FAIL TUTOR id = {}", NameOf(step));
    return nullptr;
  }
  return &*record;
}

bool ShowStepTip(std::string_view screenClassName, StepTutorEnum step, Action onClick, Action onEnd) {
  const AddSituationalTips* record = FindStepTip(screenClassName, step);
  if (record) SituationalTipsController::Instance().ShowTip(*record, std::move(onClick), std::move(onEnd));
  return record != nullptr;
}

void CompleteStep(StepTutorEnum step) {
  if (DataManager::IsAwake()) DataManager::Instance().SetCompletedTutor(step);
}

}  // namespace verdantOrb
