// Where a screen draws: its layer, and how it comes and goes.
#pragma once

#include "core/Common.h"

namespace verdantOrb {

NAMED_ENUM(ScreenLayer, None = 0, Bottom = 1, Main = 2, Top = 3, Popup = 4, Message = 5);

NAMED_ENUM(EffectType, Scale = 0, Alpha = 1, None = 2);

/// The settings of one screen, read from "config/screens.json" by its class name.
struct ScreenSettings {
  ScreenLayer guiLayer = ScreenLayer::Main;
  int offsetZ = 0;
  EffectType appearEffect = EffectType::None;
  EffectType fadeEffect = EffectType::None;
  /// Names of widgets below the screen's root: the inner panel that scales and the group that fades.
  std::string panelScreenTransform;
  std::string canvasGroup;
  bool ignoreLastScreen = false;
  bool isCanCloseEvent = false;
  std::string buttonClickAudioClip = "click";
  std::string openScreenAudioClip;

  RECORD_FIELDS(guiLayer, offsetZ, appearEffect, fadeEffect, panelScreenTransform, canvasGroup,
                ignoreLastScreen, isCanCloseEvent, buttonClickAudioClip, openScreenAudioClip)
};

}  // namespace verdantOrb
