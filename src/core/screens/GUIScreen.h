// The base of every screen, bar and popup: shown and hidden with its appear and fade effects.
#pragma once

#include "core/Common.h"
#include "core/screens/ScreenLayer.h"
#include "engine/ui/Widget.h"

namespace verdantOrb {

/// A component on the root widget of its layout. Its settings come from "config/screens.json" under the
/// name of its class.
class GUIScreen : public Component {
 public:
  using EffectType = verdantOrb::EffectType;

  GUIScreen();

  /// Switches it on, plays the appear effect and runs OnShow in the next frame. Also when it is shown.
  void Show();
  /// Plays the fade effect, which switches it off at its end, and runs OnHide at once.
  void Hide();
  void ApplyEffect(bool isAppear);
  bool IsShowed() const { return showed; }
  /// Draw order: layers first, then `offsetZ` 0 to 99 inside a layer.
  float SortKey() const { return static_cast<float>(offsetZ) / 100 + static_cast<float>(guiLayer); }

  virtual void UpdateListener() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  /// At the end of an appear effect that has one: a group fade or a panel scale.
  virtual void EndEffect() {}
  /// The back key while it is the topmost screen: the quit confirmation, unless it says otherwise.
  virtual void BackButton();
  virtual void ShowTips() {}

  /// The screen's own widget.
  Widget& Root() { return root; }
  const Widget& Root() const { return root; }

  ScreenLayer guiLayer = ScreenLayer::Main;
  int offsetZ = 0;
  EffectType appearEffect = EffectType::None;
  EffectType fadeEffect = EffectType::None;
  Widget* panelScreenTransform = nullptr;
  Widget* canvasGroup = nullptr;
  bool ignoreLastScreen = false;
  bool isCanCloseEvent = false;
  std::string buttonClickAudioClip;
  std::string openScreenAudioClip;

 protected:
  void OnCreate() override;
  /// A widget of the screen's layout that must be there; throws ResourceError naming the layout otherwise.
  template <class T = Widget>
  T& Part(std::string_view path) const {
    return root.Find<T>(path);
  }
  void PlayClick() const { Sounds().Play(buttonClickAudioClip); }

 private:
  void Appear();
  void Fade();
  Widget& Scaled() { return panelScreenTransform ? *panelScreenTransform : root; }

  Widget& root;
  bool showed = false;
  RoutineHandle pendingShow;
};

}  // namespace verdantOrb
