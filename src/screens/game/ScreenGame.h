// The game screen, always present under the tabs: one chip per player event that is coming or running, in a
// full panel and in a collapsed one that slide in and out.
#pragma once

#include <vector>

#include "core/screens/GUIScreen.h"
#include "core/screens/SituationalTips.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/game/EventInfoUI.h"

namespace verdantOrb {

class PlanetView;

class ScreenGame : public GUIScreen {
 public:
  ScreenGame();

  /// The view that draws the game's planet, where the tips that point at the world find their place.
  void Bind(PlanetView& view);

  /// Both chips of the type; nothing when it has them.
  void AddEvent(EventPlayerType type, const std::string& icon, int countDay);
  /// The days until the start on both chips.
  void UpdateInfoEvent(EventPlayerType type, int countDay);
  /// Removes both chips and refreshes the type's row on the events tab.
  void DeleteEvent(EventPlayerType type);
  /// The event panels fade in over 0.1 s, and out over 0.4 s.
  void InitDisplay();
  void DisableDisplay();
  void Init() {}
  void HideContent();
  void DisplayContent();
  void OnShow() override { InitDisplay(); }
  /// The game's first three steps, one after the other, the tapping hint and the satellites' tip.
  void ShowTips() override;
  /// Whether what the step's tip points at is in view and not under a screen: the planet for the tapping
  /// tip, the first satellite for the satellites' tip; true for the other steps.
  bool IsStepInView(StepTutorEnum step) const;

  Image& SolarFlareImage() const { return solarFlareImage; }
  const std::vector<EventInfoUI*>& EventInfo() const { return eventInfo; }
  const std::vector<EventInfoHideUI*>& EventInfoHide() const { return eventInfoHide; }

  std::string changeStatePanelAudioClip = "swish";

 private:
  void ShowToggles();
  void StopSlides();
  /// The tip of a step that points at something of the world, through the tips canvas's pointer.
  void ShowWorldTip(AddSituationalTips record, Vec3 world, float worldRadius);

  Widget& content;
  Widget& contentHide;
  Widget& panelHide;
  Vec2 needPosPanelHide;
  Widget& panelDeafult;
  Vec2 needPosPanelDeafult;
  Widget& panelDisplayInfo;
  Button& hideButton;
  Button& displayButton;
  Image& solarFlareImage;
  std::vector<EventInfoUI*> eventInfo;
  std::vector<EventInfoHideUI*> eventInfoHide;
  Handle<PlanetView> planetView;
};

}  // namespace verdantOrb
