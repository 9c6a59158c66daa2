/*
 * Lists the planet's defence stages as rows and shows the details of a chosen one. Once the game
 * raises onInitScreens, Init builds a row for each stage not hidden by its config and registers
 * for progress. Reports then go to the row of the current stage and to the countdown text, while a
 * click on a row goes through its stored callback to DisplayInfoDefense. Which parts are done is
 * read from the saved defence state, not from the report.
 */
#include "screens/defense/ScreenInfoDefense.h"

#include <fmt/format.h>

#include "core/data/DataManager.h"
#include "core/screens/GUIController.h"
#include "engine/ui/LayoutFile.h"
#include "game/VerdantGame.h"
#include "screens/bars/ShownText.h"
#include "screens/storage/EconomyText.h"
#include "screens/storage/SpriteImage.h"

namespace verdantOrb {
namespace {

using engine::Image;
using engine::Theme;
using engine::Widget;

/// The parts a row has room for: the most a stage may have.
constexpr int kPartSlots = 5;
/// The final stage's row is its icon alone.
constexpr float kFinalRowWidth = 58;
/// A stage not reached yet shows its icon faded.
constexpr float kAheadIconAlpha = 0.45f;

const DefenseStateData& SavedStage() { return *DataManager::Instance().VerdantOrbData()->DefenseStateData; }

}  // namespace

PartDefenseInfo::PartDefenseInfo()
    : selectStateButton(node.Find<engine::Button>("selectStateButton")),
      iconImage(node.Find<Image>("iconImage")) {
  Widget& parts = node.Find<Widget>("partDefenseSliders");
  for (int i = 0; i < kPartSlots; ++i) partDefenseSliders.emplace_back(parts.Find<Widget>(std::to_string(i)));
}

// Parts before indexCurrentPart start full, that part and later ones empty; UpdateValue fills in
// the share of the current part afterwards.
void PartDefenseInfo::Init(StateDefenseEnum stage, const std::string& icon, int count, int indexCurrentPart,
                           bool isCompleted, bool isEnd, std::function<void(StateDefenseEnum)> onSelect) {
  currentState = stage;
  selectAction = std::move(onSelect);
  iconImage.SetActive(!icon.empty());
  if (!icon.empty()) ShowSprite(iconImage, icon);
  iconImage.alpha = isCompleted ? 1 : kAheadIconAlpha;
  selectStateButton.onClick.DisconnectAll();
  selectStateButton.onClick.Connect(*this, [this] {
    if (!buttonClickAudioClip.empty()) Sounds().Play(buttonClickAudioClip);
    if (selectAction) selectAction(currentState);
  });
  for (PartDefenseSlider& slider : partDefenseSliders) {
    slider.completedSprite = completedSprite;
    slider.nonCompletedSprite = nonCompletedSprite;
  }
  // The last stage leads to no other, so it shows no parts: a count of 0 turns off the sliders
  // below, and the row stops growing and keeps a fixed width.
  if (isEnd) {
    auto& row = dynamic_cast<Widget&>(node);
    row.grow = 0;
    row.size.x = kFinalRowWidth;
    count = 0;
  }
  for (int i = 0; i < kPartSlots; ++i) {
    PartDefenseSlider& slider = partDefenseSliders[static_cast<size_t>(i)];
    slider.SetActive(i < count);
    if (i >= count) continue;
    // With four parts the first has an end cap, the last a start cap and the two between have
    // both; a single part has none.
    slider.SetCaps(count > 1 && i > 0, count > 1 && i < count - 1);
    slider.SetCompleted(i < indexCurrentPart, i <= indexCurrentPart, i < indexCurrentPart ? 1 : 0);
  }
}

void PartDefenseInfo::UpdateValue(int index, float value) {
  for (int i = 0; i < kPartSlots; ++i) {
    PartDefenseSlider& slider = partDefenseSliders[static_cast<size_t>(i)];
    if (slider.IsActive()) slider.SetCompleted(i < index, i <= index, i < index ? 1 : 0);
  }
  if (index >= 0 && index < kPartSlots) {
    partDefenseSliders[static_cast<size_t>(index)].SetCompleted(value < 1, true, value);
  }
}

ScreenInfoDefense::ScreenInfoDefense()
    : infoNextStateText(Part<engine::Label>("infoNextStateText")),
      titleStateText(OptionalPart<engine::Label>(Root(), "titleStateText")),
      titleText(Part<engine::Label>("titleText")),
      descriptionText(Part<engine::Label>("descriptionText")),
      currentIconImage(OptionalPart<Image>(Root(), "currentIconImage")),
      decorIconImage(OptionalPart<Image>(Root(), "decorIconImage")),
      contentTransform(Part("contentTransform")),
      closeButton(OptionalPart<engine::Button>(Root(), "closeButton")),
      secondCloseButton(OptionalPart<engine::Button>(Root(), "secondCloseButton")) {
  for (engine::Button* button : {closeButton, secondCloseButton}) {
    if (!button) continue;
    button->onClick.DisconnectAll();
    button->onClick.Connect(*this, [this] { ClosePopup(); });
  }
  // Rows are not built here but when the game raises the signal; without an awake game nothing is
  // connected, and the list stays empty unless Init is called directly.
  if (VerdantGame::IsAwake()) {
    VerdantGame& game = VerdantGame::Instance();
    game.onInitScreens.Connect(*this, [this, &game] { Init(game.DefensePlanetController()); });
  }
}

void ScreenInfoDefense::Init(DefensePlanetController& planetController) {
  controller = &planetController;
  defenseSlidersList.clear();
  const int current = controller->GetIndex(controller->currentstateDefense);
  const auto& stages = controller->StatesList();
  for (int index = 0; index < static_cast<int>(stages.size()); ++index) {
    const DefenseState& stage = *stages[static_cast<size_t>(index)];
    const DefenseConfig& config = stage.BaseConfig();
    // Skipped stages still advance index, so it stays comparable with current, which comes from
    // the controller's own numbering.
    if (config.hideDisplayInfo) continue;
    Widget& rowWidget = engine::LoadLayout("components/DefenseStageRow", contentTransform);
    rowWidget.name = engine::NameOf(stage.stateType());
    rowWidget.SetActive(true);
    auto& row = rowWidget.Add<PartDefenseInfo>();
    const std::string& icon = !config.iconBase.empty() ? config.iconBase : config.iconSmall;
    const bool isCurrent = index == current;
    // The current stage takes its part from the save: a stored 2 gives index 1, one part full.
    // Earlier stages get 100, above the five slots, so their parts all show full. Later ones get
    // 0, which fills none; the start cap it would light is hidden on the first part.
    const int part = isCurrent         ? static_cast<int>(SavedStage().PartNextDefense) - 1
                     : index < current ? 100
                                       : 0;
    row.Init(stage.stateType(), icon, static_cast<int>(stage.GetParts().size()), part, index <= current,
             config.NextStateDefense == StateDefenseEnum::None,
             [this](StateDefenseEnum selected) { DisplayInfoDefense(selected); });
    defenseSlidersList.push_back(&row);
  }
  controller->AddProgressListener(*this);
  UpdateInformationDefense();
}

void ScreenInfoDefense::UpdateInformationDefense() {
  if (!controller) return;
  // Set first, because both the text and OnProgressChange depend on it.
  isEndUpdate = !controller->GetCurrentState();
  ShowNextStateText();
  controller->UpdateInformationProgress();
}

void ScreenInfoDefense::ShowNextStateText() {
  ShowText(infoNextStateText, isEndUpdate ? Localised(keyEndState) : CountOf(countDayNext, keyNextState));
}

void ScreenInfoDefense::OnProgressChange(PartDefenseEnum /*currentPart*/, float value, int countDay) {
  // After the last stage a report must not replace the closing text with a countdown.
  if (isEndUpdate) return;
  UpdateSlider(value);
  countDayNext = countDay;
  ShowNextStateText();
}

void ScreenInfoDefense::UpdateSlider(float value) {
  if (!controller) return;
  for (PartDefenseInfo* row : defenseSlidersList) {
    // Rows are matched by stage, not by position, because hidden stages leave this list shorter
    // than the controller's; a hidden current stage updates no row.
    if (row->CurrentState() == controller->currentstateDefense) {
      row->UpdateValue(static_cast<int>(SavedStage().PartNextDefense) - 1, value);
    }
  }
}

void ScreenInfoDefense::OnShow() {
  pause.Hold();
  // Each showing starts at the current stage, dropping what was selected before; without a
  // controller there is nothing to show.
  if (controller) DisplayInfoDefense(controller->currentstateDefense);
}

void ScreenInfoDefense::EndEffect() {
  if (!openScreenAudioClip.empty()) Sounds().Play(openScreenAudioClip);
}

void ScreenInfoDefense::ClosePopup() {
  if (VerdantGame::IsAwake()) VerdantGame::Instance().Ads();
  PlayClick();
  GUIController::Instance().HideScreen(*this);
}

void ScreenInfoDefense::DisplayInfoDefense(StateDefenseEnum stage) {
  if (!controller) return;
  const DefenseConfig* config = controller->GetInfoDefense(stage);
  if (!config) return;
  const std::string& icon = !config->iconBase.empty() ? config->iconBase : config->iconSmall;
  if (currentIconImage) {
    currentIconImage->SetActive(!icon.empty());
    if (!icon.empty()) ShowSprite(*currentIconImage, icon);
  }
  const int index = controller->GetIndex(stage);
  // A stage further on than the current one gets a general title and description in place of its
  // own.
  const bool isAhead = controller->GetIndex(controller->currentstateDefense) < index;
  if (decorIconImage) decorIconImage->tint = Theme::Current().ColorOf(isAhead ? defaultColor : completeColor);
  titleText.SetKey(isAhead ? keyBlockStateTitle : config->KeyName);
  descriptionText.SetKey(isAhead ? keyBlockStateDescr : config->KeyDescription);
  if (titleStateText) {
    // Position counts shown stages from 1: if the first of three is hidden, the third reads 2. A
    // hidden stage is never matched and reads 0.
    int position = 0;
    int shown = 0;
    for (const auto& each : controller->StatesList()) {
      if (each->BaseConfig().hideDisplayInfo) continue;
      ++shown;
      if (each->stateType() == stage) position = shown;
    }
    if (config->hideDisplayInfo) position = 0;
    titleStateText->SetText(fmt::format("{} {}", Localised(keyState), position));
  }
}

void ScreenInfoDefense::OnDestroy() {
  // The controller comes from the game, so its pointer is followed only while the game still
  // exists.
  if (controller && VerdantGame::IsAwake()) controller->RemoveProgressListener(*this);
}

}  // namespace verdantOrb
