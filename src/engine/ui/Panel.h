// A rounded rectangle of the theme, with its shadow: the face of sheets, cards and buttons.
#pragma once

#include "engine/ui/Theme.h"
#include "engine/ui/Widget.h"

namespace engine {

class Panel : public Widget {
 public:
  explicit Panel(std::string name = {}) : Widget(std::move(name)) { blocksPointer = true; }

  /// Throws ResourceError for a style the theme lacks.
  void SetStyle(std::string_view name) { style = &Theme::Current().Panel(name); }
  const PanelStyle* Style() const { return style; }

 protected:
  void Paint(Painter& painter, float alpha) override;
  /// Darker and lower while pressed.
  virtual bool IsSunk() const { return false; }

  const PanelStyle* style = nullptr;
};

}  // namespace engine
