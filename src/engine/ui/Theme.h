// The look of the canvas, read once from "ui/theme.json": named colours, panel styles and text styles.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Painter.h"

namespace engine {

struct PanelStyle {
  PanelPaint paint;
  /// Below the panel; 0 for none.
  float shadow = 0;
  Color shadowColor{0, 0, 0, 0.45f};
  /// How much darker and smaller it is while pressed.
  float pressedShade = 0.82f;
  float pressedScale = 0.96f;
  /// A panel as wide as the canvas goes on over the margins of a wide window, as a shade over the sky does.
  bool toWindowSides = false;
};

struct TextLook {
  TextStyle style;
  /// The least size to which a label that does not fit may shrink.
  float minSize = 13;
};

class Theme {
 public:
  /// Reads "ui/theme.json". Throws ResourceError naming the place and the rule.
  static const Theme& Current();

  /// A name of the theme, or "#rrggbb[aa]". Throws ResourceError for neither.
  Color ColorOf(std::string_view nameOrHex) const;
  /// Throw ResourceError for an unknown name.
  const PanelStyle& Panel(std::string_view name) const;
  const TextLook& Text(std::string_view name) const;

  /// The least extent of a control, counting its touch area, in canvas units.
  float touchSize = 48;
  /// Played by a button that names no sound of its own.
  std::string clickSound = "click";

 private:
  friend struct ThemeReader;

  std::map<std::string, Color, std::less<>> colors;
  std::map<std::string, PanelStyle, std::less<>> panels;
  std::map<std::string, TextLook, std::less<>> texts;
};

}  // namespace engine
