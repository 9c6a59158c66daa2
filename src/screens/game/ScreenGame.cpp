#include "screens/game/ScreenGame.h"

#include <algorithm>

#include "core/screens/GUIController.h"
#include "engine/ui/LayoutFile.h"
#include "game/VerdantGame.h"
#include "screens/common/ReturnToMenu.h"
#include "screens/events/ScreenEvents.h"

namespace verdantOrb {
namespace {

/// How far the panels move out of sight: the panels sit on the left, so they leave to the left.
constexpr float kFullAway = -179;
constexpr float kHideAway = -31;
constexpr float kSlideSeconds = 0.5f;
constexpr float kReturnSeconds = 0.2f;

template <class Chip>
Chip* FirstOf(const std::vector<Chip*>& chips, EventPlayerType type) {
  const auto found = std::ranges::find(chips, type, &Chip::CurrentEventPlayerType);
  return found == chips.end() ? nullptr : *found;
}

}  // namespace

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
  panelDeafult.SetActive(false);
  panelHide.SetActive(true);
  panelDisplayInfo.alpha = 0;
  solarFlareImage.SetActive(false);
  ShowToggles();
  onLeavingRun.Connect(*this, [this] { DisableDisplay(); });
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

void ScreenGame::InitDisplay() { Reanimate(panelDisplayInfo).To(panelDisplayInfo.alpha, 1, 0.1f); }

void ScreenGame::DisableDisplay() { Reanimate(panelDisplayInfo).To(panelDisplayInfo.alpha, 0, 0.4f); }

void ScreenGame::StopSlides() {
  Tweens().Stop(panelDeafult);
  Tweens().Stop(panelHide);
  Sounds().Play(changeStatePanelAudioClip);
}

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
  panelDeafult.offset = needPosPanelDeafult + Vec2(kFullAway, 0);
  Animate(panelHide).To(panelHide.offset.x, needPosPanelHide.x + kHideAway, kReturnSeconds).Then([this] {
    panelDeafult.SetActive(true);
    panelHide.SetActive(false);
    Animate(panelDeafult).To(panelDeafult.offset.x, needPosPanelDeafult.x, kSlideSeconds);
  });
}

}  // namespace verdantOrb
