/*
 * Turns what the planet's defences report into bars, tints and short texts. The progress viewer,
 * the shield and plant-protection widgets and the rocket counter register with the controller in
 * Init and are then driven by its callbacks; the colony chip is not a listener and is set through
 * its own methods. The progress viewer also asks the controller for a report after binding a
 * stage. Release takes the listeners off again, which matters because the controller is handed the
 * widget itself.
 */
#include "screens/defense/DefenseWidgets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/data/DataManager.h"
#include "engine/time/Tween.h"
#include "screens/bars/ShownText.h"
#include "screens/storage/EconomyText.h"
#include "screens/storage/SpriteImage.h"

namespace verdantOrb {
namespace {

using engine::Image;
using engine::Theme;
using engine::Widget;

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.3f;
/// Segments the top bar's progress has room for: the most parts a stage may have.
constexpr int kPartSlots = 5;

/// A share of a window whose divisor is 0 (a one-day window, or one that begins on the day it is planned)
/// shows as full when it is infinitely large and as empty when it is no number.
float ShownShare(float value) {
  // std::clamp only compares, and comparisons with NaN are false, so NaN would pass straight
  // through it; it has to be caught first.
  if (std::isnan(value)) return 0;
  return std::clamp(value, 0.f, 1.f);
}

}  // namespace

DefensePartBar::DefensePartBar(Widget& part, std::string_view startCapName, std::string_view endCapName)
    : progressSlider(part.Find<engine::Slider>("progressSlider")),
      startCap(OptionalPart<Image>(part, startCapName)),
      endCap(OptionalPart<Image>(part, endCapName)),
      part(part) {
  progressSlider.acceptsTouches = false;
}

void DefensePartBar::SetCompleted(bool isCompleted, bool isOnStart, float value) {
  const Theme& theme = Theme::Current();
  if (startCap) startCap->tint = theme.ColorOf(isOnStart ? completedSprite : nonCompletedSprite);
  if (endCap) endCap->tint = theme.ColorOf(isCompleted ? completedSprite : nonCompletedSprite);
  progressSlider.SetValue(value);
}

void DefensePartBar::SetCaps(bool hasStart, bool hasEnd) {
  if (startCap) startCap->SetActive(hasStart);
  if (endCap) endCap->SetActive(hasEnd);
}

DefenseProgressViewer::DefenseProgressViewer(Widget& root)
    : defaultPanel(root.Find<Widget>("defaultPanel")),
      hidePanel(root.Find<Widget>("hidePanel")),
      startPanel(root.Find<Widget>("startPanel")),
      startImage(root.Find<Image>("startImage")),
      endPanel(root.Find<Widget>("endPanel")),
      endImage(root.Find<Image>("endImage")),
      countDayText(root.Find<engine::Label>("countDayText")) {
  Widget& segments = root.Find<Widget>("partUiList");
  for (int i = 0; i < kPartSlots; ++i) partUiList.emplace_back(segments.Find<Widget>(std::to_string(i)));
}

void DefenseProgressViewer::Init(DefensePlanetController& planetController) {
  controller = &planetController;
  isEndUpdate = false;
  // Registered before GetInformation asks for progress, so a report sent during that call already
  // reaches this widget.
  controller->AddProgressListener(*this);
  GetInformation();
  DataManager::Instance().AddLanguageListener(*this);
}

void DefenseProgressViewer::Release(bool isControllerAlive) {
  // The flag guards a pointer that may dangle: with the controller gone, it is dropped without
  // being followed.
  if (controller && isControllerAlive) controller->RemoveProgressListener(*this);
  if (DataManager::IsAwake()) DataManager::Instance().RemoveLanguageListener(*this);
  controller = nullptr;
}

void DefenseProgressViewer::GetInformation() {
  if (!controller) return;
  const auto current = controller->GetCurrentState();
  isEndUpdate = !current;
  defaultPanel.SetActive(current.has_value());
  hidePanel.SetActive(!current);
  if (!current) return;
  startPanel.SetActive(!current->StartSprite.empty());
  if (!current->StartSprite.empty()) ShowSprite(startImage, current->StartSprite);
  endPanel.SetActive(!current->EndSprite.empty());
  if (!current->EndSprite.empty()) ShowSprite(endImage, current->EndSprite);
  // Forgetting the part makes the next report count as a change, so the segments are rebuilt for
  // the new stage even when its part equals the old one.
  currentPart = PartDefenseEnum::None;
  controller->UpdateInformationProgress();
}

void DefenseProgressViewer::OnProgressChange(PartDefenseEnum part, float value, int days) {
  if (isEndUpdate) return;
  countDay = days;
  // Rebuilding resets the fills to 0 or 1, so it comes before the current segment gets its value.
  if (part != currentPart) {
    currentPart = part;
    UpdateSliders();
  }
  if (indexCurrentPart >= 0 && indexCurrentPart < static_cast<int>(partUiList.size())) {
    partUiList[static_cast<size_t>(indexCurrentPart)].SetValue(value);
  }
  ShowDays();
}

void DefenseProgressViewer::ShowDays() {
  ShowText(countDayText, fmt::format("{} {}", countDay, Localised(keyLowDay)));
}

void DefenseProgressViewer::UpdateSliders() {
  const auto current = controller ? controller->GetCurrentState() : std::nullopt;
  countPart = current ? static_cast<int>(current->CurrentState->GetParts().size()) : 0;
  // Part values start at 1 and segments at 0: a saved 2 gives index 1. The index comes from the
  // saved state, not from the part reported.
  indexCurrentPart =
      static_cast<int>(DataManager::Instance().VerdantOrbData()->DefenseStateData->PartNextDefense) - 1;
  // Hiding all of them first clears segments left by a stage with more parts.
  for (PartDefenseProgressUI& segment : partUiList) segment.SetActive(false);
  for (int i = 0; i < countPart && i < static_cast<int>(partUiList.size()); ++i) {
    PartDefenseProgressUI& segment = partUiList[static_cast<size_t>(i)];
    // With three parts the first has an end cap, the middle one both and the last a start cap; a
    // lone part has none.
    segment.SetCaps(countPart > 1 && i > 0, countPart > 1 && i < countPart - 1);
    // At index 1, segment 0 is full with its caps lit, segment 1 is empty with its start cap lit,
    // and segment 2 is empty and unlit.
    segment.SetCompleted(i < indexCurrentPart, i <= indexCurrentPart);
    segment.SetActive(true);
  }
}

DefenseWindowInfoUI::DefenseWindowInfoUI(Widget& panel)
    : PanelTransform(panel),
      decorImage(OptionalPart<Image>(panel, "decorImage")),
      slider(panel.Find<engine::Slider>("slider")),
      valueText(panel.Find<engine::Label>("valueText")) {
  slider.acceptsTouches = false;
}

// The flag also settles who writes the text: SetDayToEnd while active, SetValue otherwise. Set it
// before calling them, or the text of the new mode is skipped.
void DefenseWindowInfoUI::Activate(bool isActive) {
  isActivate = isActive;
  const Theme& theme = Theme::Current();
  if (decorImage) decorImage->tint = theme.ColorOf(isActivate ? activateDecorColor : deactivateDecorColor);
  valueText.SetColor(theme.ColorOf(isActivate ? activateTextColor : deactivateTextColor));
}

void DefenseWindowInfoUI::SetValue(float value) {
  const float shown = ShownShare(value);
  slider.SetValue(shown);
  if (!isActivate) ShowText(valueText, fmt::format("{:.0f}%", shown * 100));
}

void DefenseWindowInfoUI::SetDayToEnd(int days) {
  if (isActivate) ShowText(valueText, std::to_string(days) + Localised(keyLowDay));
}

void ShieldInfoUI::Init(DefensePlanetController& controller) {
  controller.AddShieldListener(*this);
  Enable(false);
}

void PlantProtectionInfoUI::Init(DefensePlanetController& controller) {
  controller.AddPlanProtectionListener(*this);
  Enable(false);
}

RocketInfoUI::RocketInfoUI(Widget& panel)
    : PanelTransform(panel), valueText(panel.Find<engine::Label>("valueText")) {}

void RocketInfoUI::Init(DefensePlanetController& controller) {
  controller.AddRocketListener(*this);
  PanelTransform.SetActive(false);
}

void RocketInfoUI::CreateRocket(int count) {
  Enable(count > 0);
  ShowText(valueText, std::to_string(count));
}

void RocketInfoUI::DestroyRocket(int count) {
  if (count <= 0) Enable(false);
  ShowText(valueText, std::to_string(count));
}

void RocketInfoUI::Enable(bool isEnabled) {
  PanelTransform.SetActive(isEnabled);
  if (!isEnabled) return;
  const Theme& theme = Theme::Current();
  // The pulse lasts 0.9 s: grow, hold, shrink. The middle step goes to the scale already reached,
  // which makes it the hold. Colours are read now and carried by value.
  Reanimate(valueText)
      .To(valueText.scale, engine::Vec3(1), 0)
      .Then([this, color = theme.ColorOf(activateTextColor)] { valueText.SetColor(color); })
      .To(valueText.scale, engine::Vec3(kPulseScale), kPulseSeconds)
      .To(valueText.scale, engine::Vec3(kPulseScale), kPulseSeconds)
      .To(valueText.scale, engine::Vec3(1), kPulseSeconds)
      .Then([this, color = theme.ColorOf(deactivateTextColor)] { valueText.SetColor(color); });
}

DomeInfoUI::DomeInfoUI()
    : PanelTransform(dynamic_cast<Widget&>(node)),
      slider(PanelTransform.Find<engine::Slider>("slider")),
      valueText(PanelTransform.Find<engine::Label>("valueText")) {
  slider.acceptsTouches = false;
}

// Stores the name without showing it; the text appears with the next SetValue.
void DomeInfoUI::Init(int colonyId, std::string nameKey) {
  IsInit = true;
  id = colonyId;
  keyName = std::move(nameKey);
  nameColony = Localised(keyName);
}

void DomeInfoUI::SetHealth() { SetLook(true); }

void DomeInfoUI::SetProgress() { SetLook(false); }

// Changes the colour at once; the wording follows with the next SetValue or SetLocalization, which
// read the flag through ShowText.
void DomeInfoUI::SetLook(bool health) {
  isHealth = health;
  valueText.SetColor(Theme::Current().ColorOf(isHealth ? healthTextColor : progressTextColor));
}

void DomeInfoUI::SetValue(float value, int dayEnd) {
  slider.SetValue(std::clamp(value, 0.f, 1.f));
  day = dayEnd;
  ShowText();
}

void DomeInfoUI::SetLocalization() {
  if (!IsInit) return;
  nameColony = Localised(keyName);
  ShowText();
}

void DomeInfoUI::ShowText() {
  // Qualified because the member of the same name hides the free function. A growing colony with
  // 12 days left reads as its name and "(12)".
  verdantOrb::ShowText(valueText, isHealth ? nameColony : fmt::format("{} ({})", nameColony, day));
}

}  // namespace verdantOrb
