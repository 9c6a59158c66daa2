// Text on the canvas: a literal text or a text key, in a style of the theme, wrapped or shrunk to fit.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Signal.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widget.h"

namespace engine {

class Label : public Widget {
 public:
  enum class VerticalAlign { Top, Center, Bottom };

  explicit Label(std::string name = {});

  /// Shows the text as it stands, and forgets a key.
  void SetText(std::string newText);
  /// Shows the text of the key, and follows changes of language.
  void SetKey(std::string newKey);
  const std::string& Key() const { return key; }
  /// What is shown, the key's text for a key.
  const std::string& Text() const;
  /// A key that no table has.
  bool IsKeyMissing() const;

  /// Throws ResourceError for a style the theme lacks.
  void SetLook(std::string_view name);
  void SetColor(Color color) { colorOverride = color; }

  TextStyle::Align align = TextStyle::Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Center;
  bool wraps = true;
  /// Shrinks to the theme's least size before it overflows.
  bool shrinks = true;

  /// The layout at the label's current area.
  const TextLayout& Laid() const;
  bool IsControl() const override;
  /// Where its links are, in canvas units, as Area() is.
  std::vector<TextLink> Links() const;
  float PreferredHeight(float width) const override;

  /// A tapped link; when nobody listens the address is opened.
  Signal<const std::string&> onLink;

 protected:
  void Paint(Painter& painter, float alpha) override;
  /// A press on a link in a list becomes a swipe of the list once it moves.
  PointerTarget* OnPointerMove(Vec2 point, Vec2 pressedAt) override;
  void OnPointerClick(Vec2 point) override;

 private:
  TextStyle Style() const;
  TextLayout Measure(Vec2 box) const;
  Vec2 TopLeft(const TextLayout& layout) const;

  std::string text;
  std::string key;
  const TextLook* look;
  std::optional<Color> colorOverride;

  /// What a layout depends on besides the text and the box.
  struct Settings {
    const TextLook* look = nullptr;
    std::optional<Color> color;
    TextStyle::Align align{};
    bool wraps = false;
    bool shrinks = false;
    bool operator==(const Settings&) const = default;
  };

  struct Cache {
    std::string text;
    Settings settings;
    Vec2 box{-1};
    float pixelsPerUnit = 0;
    uint64_t generation = 0;
    TextLayout layout;
  };
  mutable std::string keyText;
  mutable int keyTextVersion = -1;
  mutable Cache cache;
};

}  // namespace engine
