/*
 * Keeps a pair of chips per event type, fed by the event hooks and the game's delete signal, and
 * swaps the full and the collapsed panel by sliding one out before the other comes in. Adding and
 * deleting work on both chip lists together, and the arrows are shown or hidden after each such
 * change. The tutorial steps run from here too: some tips use their record as it stands, while
 * others have the pointer placed over a point of the world first, which needs the view given to
 * Bind.
 */
#include "screens/game/ScreenGame.h"

#include <algorithm>

#include "core/screens/GUIController.h"
#include "engine/input/Input.h"
#include "engine/ui/LayoutFile.h"
#include "game/VerdantGame.h"
#include "planet/view/PlanetView.h"
#include "screens/bars/ScreenTopBar.h"
#include "screens/common/ReturnToMenu.h"
#include "screens/events/ScreenEvents.h"
#include "screens/upgrades/ModificatorButton.h"
#include "screens/upgrades/ScreenModificators.h"

namespace verdantOrb {
namespace {

/// How far the panels move out of sight: the panels sit on the left, so they leave to the left.
constexpr float kFullAway = -179;
constexpr float kHideAway = -31;
// Hiding the full panel takes two slides of 0.5 s, one second in all; bringing it back takes 0.2 s
// and then 0.5 s.
constexpr float kSlideSeconds = 0.5f;
constexpr float kReturnSeconds = 0.2f;
/// The pointer's hole is never smaller than a finger; a satellite is small and far.
constexpr float kLeastPointerRadius = 36;
constexpr float kSatelliteRadius = 0.2f;
constexpr const char* kPointerPath = "ScreenTips/TutorImage";

template <class Chip>
Chip* FirstOf(const std::vector<Chip*>& chips, EventPlayerType type) {
  // The first match is the only one, since AddEvent refuses a type that already has a full chip.
  // Callers must expect null for a type without a chip.
  const auto found = std::ranges::find(chips, type, &Chip::CurrentEventPlayerType);
  return found == chips.end() ? nullptr : *found;
}

}  // namespace

// The resting offsets are copied here, before a slide has moved the panels, and the slides measure
// from these copies. Members are initialised in the order the header declares them, so each panel
// has to stay declared ahead of its offset.
ScreenGame::ScreenGame()
    : content(Part("content")),
      contentHide(Part("contentHide")),
      panelHide(Part("panelHide")),
      needPosPanelHide(panelHide.offset),
      panelDeafult(Part("panelDeafult")),
      needPosPanelDeafult(panelDeafult.offset),
      panelDisplayInfo(Part("panelDisplayInfo")),
      hideButton(Part<Button>("hideButton")),
      displayButton(Part<Button>("displayButton")),
      solarFlareImage(Part<Image>("solarFlareImage")) {
  hideButton.onClick.DisconnectAll();
  hideButton.onClick.Connect(*this, [this] { DisplayContent(); });
  displayButton.onClick.DisconnectAll();
  displayButton.onClick.Connect(*this, [this] { HideContent(); });
  // The screen starts collapsed: the small panel shows, and the full one waits for the press on
  // hideButton.
  panelDeafult.SetActive(false);
  panelHide.SetActive(true);
  panelDisplayInfo.alpha = 0;
  solarFlareImage.SetActive(false);
  ShowToggles();
  onLeavingRun.Connect(*this, [this] { DisableDisplay(); });
  // Without a running game there are no hooks to connect, and the screen stays without chips
  // unless AddEvent is called directly.
  if (!VerdantGame::IsAwake()) return;
  VerdantGame& game = VerdantGame::Instance();
  EventHooks& hooks = *game.EventController().Hooks();
  hooks.onAddChip.Connect(*this, [this](EventPlayerType type, const std::string& icon, int countDay) {
    AddEvent(type, icon, countDay);
  });
  hooks.onUpdateChip.Connect(*this,
                             [this](EventPlayerType type, int countDay) { UpdateInfoEvent(type, countDay); });
  game.VerdantController().onDeleteEventChip.Connect(*this,
                                                     [this](EventPlayerType type) { DeleteEvent(type); });
}

void ScreenGame::AddEvent(EventPlayerType type, const std::string& icon, int countDay) {
  // A repeated add leaves the existing chips as they are, with their old icon and days; new days
  // come through UpdateInfoEvent.
  if (FirstOf(eventInfo, type)) return;
  Widget& full = LoadLayout("components/EventInfoUI", content);
  full.name = NameOf(type);
  auto& chip = full.Add<EventInfoUI>();
  chip.Init(type, icon, countDay);
  eventInfo.push_back(&chip);
  Widget& small = LoadLayout("components/EventInfoHideUI", contentHide);
  small.name = NameOf(type);
  auto& hidden = small.Add<EventInfoHideUI>();
  hidden.Init(type, countDay);
  // The collapsed chip shows the same icon as the full one.
  hidden.Icon().SetIcon(icon);
  eventInfoHide.push_back(&hidden);
  ShowToggles();
}

void ScreenGame::ShowToggles() {
  // The arrows that switch the panels have nothing to switch without a chip.
  hideButton.SetActive(!eventInfoHide.empty());
  displayButton.SetActive(!eventInfo.empty());
}

void ScreenGame::UpdateInfoEvent(EventPlayerType type, int countDay) {
  if (auto* chip = FirstOf(eventInfo, type)) chip->UpdateInfo(countDay);
  if (auto* chip = FirstOf(eventInfoHide, type)) chip->UpdateInfo(countDay);
}

// Each pointer leaves its list before its node is destroyed, so that no later search reads a
// destroyed chip. A type without chips is no error: the arrows and the row on the events tab are
// refreshed all the same.
void ScreenGame::DeleteEvent(EventPlayerType type) {
  if (auto* chip = FirstOf(eventInfo, type)) {
    std::erase(eventInfo, chip);
    chip->node.Destroy();
  }
  if (auto* chip = FirstOf(eventInfoHide, type)) {
    std::erase(eventInfoHide, chip);
    chip->node.Destroy();
  }
  ShowToggles();
  if (auto* events = GUIController::Instance().FoundScreen<ScreenEvents>()) events->UpdateInfo(type);
}

void ScreenGame::ShowTips() {
  if (!SituationalTipsController::IsAwake()) return;
  SituationalTipsController& tips = SituationalTipsController::Instance();
  const StepTutorEnum step = tips.IdTutor;
  const AddSituationalTips* record = FindStepTip("ScreenGame", step);
  if (!record) return;
  // Each of the first three closes by its own press, which leads on to the next.
  const auto chain = [this, &tips](StepTutorEnum done, StepTutorEnum next) {
    // The callback runs after ShowTips has returned, so it holds its own copies of both steps. The
    // next step is stored before ShowTips is called again, because ShowTips reads it to choose the
    // tip. A press on the first tip thus completes Step1, stores Step2 and shows that; the press
    // on the third stores Step4 and hands over to the top bar.
    return [this, &tips, done, next] {
      CompleteStep(done);
      tips.IdTutor = next;
      if (next != StepTutorEnum::Step4) return ShowTips();
      if (auto* topBar = GUIController::Instance().FoundScreen<ScreenTopBar>()) topBar->ShowTips();
    };
  };
  switch (step) {
    case StepTutorEnum::Step1: return tips.ShowTip(*record, chain(step, StepTutorEnum::Step2), {});
    case StepTutorEnum::Step2: return tips.ShowTip(*record, chain(step, StepTutorEnum::Step3), {});
    case StepTutorEnum::Step3:
      // The press on the framed price buys the first upgrade, then the chain goes on.
      return tips.ShowTip(*record,
                          [next = chain(step, StepTutorEnum::Step4)] {
                            // With no upgrades screen or an empty list nothing is bought, but the
                            // chain still goes on, so the tutorial can't stick here.
                            auto* upgrades = GUIController::Instance().FoundScreen<ScreenModificators>();
                            if (upgrades && !upgrades->UpgradeButtons().empty())
                              upgrades->UpgradeButtons().front()->Upgrade();
                            next();
                          },
                          {});
    case StepTutorEnum::Step5:
      if (Planet3D* planet = VerdantGame::IsAwake() ? VerdantGame::Instance().PlanetController() : nullptr) {
        // The model's radius is brought to world size by the node's scale: a radius of 2 at a
        // scale of 1.5 gives 3.
        ShowWorldTip(*record, planet->node.WorldPosition(), planet->radius * planet->node.WorldScale().x);
      }
      return;
    case StepTutorEnum::Step7:
      if (Planet3D* planet = VerdantGame::IsAwake() ? VerdantGame::Instance().PlanetController() : nullptr) {
        const auto& satellites = planet->SatelliteList();
        // Without a satellite that has its animator there is no place to point at, and no tip is
        // shown.
        if (!satellites.empty() && satellites.front()->flyAnimator) {
          ShowWorldTip(*record, satellites.front()->flyAnimator->node.WorldPosition(), kSatelliteRadius);
        }
      }
      return;
    default: return;
  }
}

// Until this is called the world tips don't show, and IsStepInView answers true.
void ScreenGame::Bind(PlanetView& view) { planetView = &view; }

// Also true when the place can't be worked out, for want of a planet, a view or a satellite.
// Otherwise the world point is turned into a canvas point and the topmost thing there is picked; a
// widget means it is covered.
bool ScreenGame::IsStepInView(StepTutorEnum step) const {
  Planet3D* planet = VerdantGame::IsAwake() ? VerdantGame::Instance().PlanetController() : nullptr;
  const PlanetView* view = planetView.Get();
  if (!planet || !view) return true;
  Vec3 world = planet->node.WorldPosition();
  if (step == StepTutorEnum::Step7) {
    const auto& satellites = planet->SatelliteList();
    if (satellites.empty() || !satellites.front()->flyAnimator) return true;
    world = satellites.front()->flyAnimator->node.WorldPosition();
  } else if (step != StepTutorEnum::Step5) {
    return true;
  }
  // Under a sheet of the tabs, or a popup, a frame round it would frame the sheet.
  return !dynamic_cast<const Widget*>(engine::InputQueue::Pick(view->ToCanvas(world)));
}

// The record is taken by value because its mask path is replaced below, which must not reach the
// step's own entry.
void ScreenGame::ShowWorldTip(AddSituationalTips record, Vec3 world, float worldRadius) {
  SituationalTipsController& tips = SituationalTipsController::Instance();
  Widget* pointer = tips.GetTutorImage();
  const PlanetView* view = planetView.Get();
  // The pointer is shared, so it isn't moved while another tip is showing.
  if (tips.IsTipShowing() || !pointer || !view) return;
  const Vec2 centre = view->ToCanvas(world);
  // A frame a little inside the planet's rim, so that it stays off the readouts and the news line round it.
  constexpr float kInside = 0.9f;
  // The size on the canvas is the distance between the projected centre and a projected point one
  // radius along x. A distance of 100 gives a radius of 90; a distance of 20 gives 18, which is
  // raised to 36.
  const float radius = std::max(
      kInside * glm::distance(view->ToCanvas(world + Vec3(worldRadius, 0, 0)), centre), kLeastPointerRadius);
  const Widget* parent = dynamic_cast<const Widget*>(pointer->Parent());
  // The centre is in canvas coordinates but the pin is relative to the parent, so the parent's
  // corner is taken off. With the parent at zero, a centre of (300, 200) and a radius of 50, the
  // box starts at (250, 150) and is 100 on a side.
  const Vec2 origin = parent ? parent->ScreenArea().min : Vec2(0);
  pointer->Pin({0, 0}, centre - origin - Vec2(radius), Vec2(radius * 2));
  pointer->SetActive(true);
  record.maskTargetRectTransform = kPointerPath;
  const StepTutorEnum step = record.IdSituationalTip;
  // The pointer is held by a handle and tested on closing, as it may be destroyed while the tip is
  // open.
  tips.ShowTip(record, {}, [pointer = Handle<Widget>(*pointer), step] {
    CompleteStep(step);
    if (pointer) pointer->SetActive(false);
  });
}

void ScreenGame::InitDisplay() { Reanimate(panelDisplayInfo).To(panelDisplayInfo.alpha, 1, 0.1f); }

void ScreenGame::DisableDisplay() { Reanimate(panelDisplayInfo).To(panelDisplayInfo.alpha, 0, 0.4f); }

// Both panels are stopped, whichever way they were going, so that a press in the middle of a slide
// doesn't leave two animations moving the same offset.
void ScreenGame::StopSlides() {
  Tweens().Stop(panelDeafult);
  Tweens().Stop(panelHide);
  Sounds().Play(changeStatePanelAudioClip);
}

// Targets come from the resting offsets, never from where a stopped slide left the panel, so
// repeated presses add up no drift. With a full panel resting at x 10 it leaves to -169; a
// collapsed one resting at 10 starts at -21 and slides back to 10.
void ScreenGame::HideContent() {
  StopSlides();
  Animate(panelDeafult)
      .To(panelDeafult.offset.x, needPosPanelDeafult.x + kFullAway, kSlideSeconds)
      .Then([this] {
        panelHide.offset = needPosPanelHide + Vec2(kHideAway, 0);
        panelDeafult.SetActive(false);
        panelHide.SetActive(true);
        Animate(panelHide).To(panelHide.offset.x, needPosPanelHide.x, kSlideSeconds);
      });
}

void ScreenGame::DisplayContent() {
  StopSlides();
  // Set before the panel is made active in the next step, or it would appear at its old place for
  // a moment.
  panelDeafult.offset = needPosPanelDeafult + Vec2(kFullAway, 0);
  Animate(panelHide).To(panelHide.offset.x, needPosPanelHide.x + kHideAway, kReturnSeconds).Then([this] {
    panelDeafult.SetActive(true);
    panelHide.SetActive(false);
    Animate(panelDeafult).To(panelDeafult.offset.x, needPosPanelDeafult.x, kSlideSeconds);
  });
}

}  // namespace verdantOrb
