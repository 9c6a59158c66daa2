/*
 * Carries a screen through its life: creation copies its entry from the config, and Show and Hide
 * then start the tween that its effect types choose. `showed` tells what was asked for last, not
 * what can be seen, since a hidden screen stays active until its fade has ended. OnHide runs
 * within Hide, while OnShow waits a frame in a routine that Hide can still stop.
 */
#include "core/screens/GUIScreen.h"

#include <map>

#include "core/screens/GUIController.h"
#include "core/screens/ScreenMessageExit.h"
#include "engine/base/TypeName.h"
#include "engine/files/Config.h"

namespace verdantOrb {
namespace {

constexpr float kEffectSeconds = 0.2f;

// Loaded on the first call and then kept, so all screens look themselves up in the same map.
const std::map<std::string, ScreenSettings, std::less<>>& AllSettings() {
  static const auto settings =
      LoadConfig<std::map<std::string, ScreenSettings, std::less<>>>("config/screens.json");
  return settings;
}

Routine RunAfterAFrame(GUIScreen& screen) {
  co_await NextFrame();
  screen.OnShow();
}

}  // namespace

GUIScreen::GUIScreen() : root(dynamic_cast<Widget&>(node)) {}

void GUIScreen::OnCreate() {
  // The typeid of the object is that of its derived class, so each subclass needs an entry of its
  // own.
  const std::string name = ShortTypeName(typeid(*this));
  const auto found = AllSettings().find(name);
  if (found == AllSettings().end()) throw ResourceError("config/screens.json has no entry for " + name);
  const ScreenSettings& settings = found->second;
  guiLayer = settings.guiLayer;
  offsetZ = settings.offsetZ;
  appearEffect = settings.appearEffect;
  fadeEffect = settings.fadeEffect;
  // An empty name leaves the pointer null, and the effects fall back to the root.
  if (!settings.panelScreenTransform.empty()) panelScreenTransform = &Part(settings.panelScreenTransform);
  if (!settings.canvasGroup.empty()) canvasGroup = &Part(settings.canvasGroup);
  ignoreLastScreen = settings.ignoreLastScreen;
  isCanCloseEvent = settings.isCanCloseEvent;
  buttonClickAudioClip = settings.buttonClickAudioClip;
  openScreenAudioClip = settings.openScreenAudioClip;
}

void GUIScreen::Show() {
  showed = true;
  root.acceptsTouches = true;
  ApplyEffect(true);
  // Of two shows within one frame only the later wait survives, so OnShow runs once.
  pendingShow.Stop();
  pendingShow = StartRoutine(RunAfterAFrame(*this));
}

void GUIScreen::Hide() {
  showed = false;
  // A hide in the frame of the show cancels the show's OnShow, which would otherwise follow this OnHide.
  pendingShow.Stop();
  root.acceptsTouches = false;
  ApplyEffect(false);
  OnHide();
}

void GUIScreen::ApplyEffect(bool isAppear) { isAppear ? Appear() : Fade(); }

void GUIScreen::Appear() {
  root.SetActive(true);
  switch (appearEffect) {
    case EffectType::None:
      Tweens().Stop(root);
      // A scale fade ends with the root at 0, so without an appear effect the full size has to be
      // put back here.
      root.scale = Vec3(1);
      return;
    case EffectType::Alpha: {
      Widget& group = canvasGroup ? *canvasGroup : root;
      if (panelScreenTransform) panelScreenTransform->SetActive(true);
      group.alpha = 0;
      Tween& fadeIn = Reanimate(group).To(group.alpha, 1.f, kEffectSeconds);
      // Without a named group the root itself fades in and EndEffect is not called.
      if (canvasGroup) fadeIn.Then([this] { EndEffect(); });
      return;
    }
    case EffectType::Scale: {
      Widget& scaled = Scaled();
      scaled.scale = Vec3(0, 0, 1);
      Tween& grow = Reanimate(scaled).To(scaled.scale, Vec3(1), kEffectSeconds,
                                         panelScreenTransform ? Tween::kDefaultEase : Ease::OutExpo);
      if (panelScreenTransform) grow.Then([this] { EndEffect(); });
      return;
    }
  }
}

void GUIScreen::Fade() {
  const auto switchOff = [this] {
    // A Show during the fade has set `showed` again, and switching off then would take away a
    // screen that is wanted.
    if (!showed) root.SetActive(false);
  };
  switch (fadeEffect) {
    case EffectType::None: Tweens().Stop(root); return root.SetActive(false);
    case EffectType::Alpha: {
      Widget& group = canvasGroup ? *canvasGroup : root;
      if (panelScreenTransform && canvasGroup) panelScreenTransform->SetActive(false);
      Reanimate(group).To(group.alpha, 0.f, kEffectSeconds).Then(switchOff);
      return;
    }
    case EffectType::Scale: {
      Widget& scaled = Scaled();
      Reanimate(scaled)
          .To(scaled.scale, Vec3(0, 0, 1), kEffectSeconds,
              panelScreenTransform ? Tween::kDefaultEase : Ease::OutExpo)
          .Then(switchOff);
      return;
    }
  }
}

void GUIScreen::BackButton() { GUIController::Instance().ShowScreen<ScreenMessageExit>(false); }

}  // namespace verdantOrb
