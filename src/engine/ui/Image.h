// A picture from the resources, or an icon of the colour icon font, fitted into the widget.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Image : public Widget {
 public:
  explicit Image(std::string name = {}) : Widget(std::move(name)) {}

  /// A PNG, JPEG or SVG among the resources. A missing one draws nothing and counts as a problem.
  void SetPicture(std::string resource);
  /// One icon, given as its characters.
  void SetIcon(std::string characters) { icon = std::move(characters); }
  const std::string& Picture() const { return picture; }
  const std::string& Icon() const { return icon; }
  bool IsMissing() const { return isMissing; }

  Color tint{1};
  /// Keeps the picture's proportions inside the area.
  bool keepsAspect = true;

 protected:
  void Paint(Painter& painter, float alpha) override;

 private:
  std::string picture;
  std::string icon;
  bool isMissing = false;
};

/// A ring filled clockwise from the top: timers and progress.
class Ring : public Widget {
 public:
  explicit Ring(std::string name = {}) : Widget(std::move(name)) {}

  float fill = 0;
  float thickness = 6;
  Color filled{1};
  Color track{1, 1, 1, 0.15f};

 protected:
  void Paint(Painter& painter, float alpha) override;
};

}  // namespace engine
