/*
 * Shows a fixed text or one looked up by key. Painting, links and clicks all go through the layout
 * cached by Laid(), so what is pressed matches what is drawn. The layout is made again when the
 * text, look, box, pixel density or glyph atlas generation changes.
 */
#include "engine/ui/Label.h"

#include "engine/host/Host.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextKeys.h"

namespace engine {
namespace {

float PixelsPerUnit() { return Device().viewport.PixelsPerUnit(); }

}  // namespace

Label::Label(std::string name) : Widget(std::move(name)), look(&Theme::Current().Text("body")) {}

void Label::SetText(std::string newText) {
  text = std::move(newText);
  // A key that is set hides the text, so it has to go.
  key.clear();
}

void Label::SetKey(std::string newKey) {
  key = std::move(newKey);
  // Makes the next Text() look the new key up although the version of the texts is the same.
  keyTextVersion = -1;
}

const std::string& Label::Text() const {
  if (key.empty()) return text;
  if (keyTextVersion != TextKeys::version) {
    // A key without a text shows as empty; IsKeyMissing() tells the two apart.
    keyText = TextKeys::Find(key).value_or("");
    keyTextVersion = TextKeys::version;
  }
  return keyText;
}

bool Label::IsKeyMissing() const { return !key.empty() && !TextKeys::Find(key); }

// Only the address is kept, so the theme's entry must stay in place while the label uses it.
void Label::SetLook(std::string_view name) { look = &Theme::Current().Text(name); }

TextStyle Label::Style() const {
  TextStyle style = look->style;
  style.align = align;
  style.wraps = wraps;
  if (colorOverride) style.color = *colorOverride;
  return style;
}

TextLayout Label::Measure(Vec2 box) const {
  const TextStyle style = Style();
  return shrinks ? LayOutToFit(Text(), style, box, look->minSize, PixelsPerUnit())
                 : LayOut(Text(), style, box, PixelsPerUnit());
}

const TextLayout& Label::Laid() const {
  const Vec2 box = area.Size();
  const std::string& shown = Text();
  const float pixels = PixelsPerUnit();
  const uint64_t generation = TheGlyphAtlas().Generation();
  const Settings settings{look, colorOverride, align, wraps, shrinks};
  // A layout size of 0 marks a cache that holds no layout yet.
  if (cache.box != box || cache.pixelsPerUnit != pixels || cache.generation != generation ||
      cache.text != shown || cache.settings != settings || cache.layout.size == 0) {
    cache = {shown, settings, box, pixels, 0, Measure(box)};
    // The generation the layout reports is kept, not the one read before laying out.
    cache.generation = cache.layout.atlasGeneration;
  }
  return cache.layout;
}

float Label::PreferredHeight(float width) const {
  // A fixed height wins; without wrapping it is one line, so size 20 at spacing 1.2 gives 24.
  if (size.y > 0 || !wraps) return size.y > 0 ? size.y : look->style.size * look->style.lineSpacing;
  // Wrapping at the full size: a label that fits its content never needs to shrink.
  return LayOut(Text(), Style(), {width, 1e6f}, PixelsPerUnit()).extent.y;
}

Vec2 Label::TopLeft(const TextLayout& layout) const {
  // Negative when the text is taller than the area: 70 in 50 leaves -20, so centred text starts 10
  // above the area and bottom-aligned text 20 above.
  const float room = area.Size().y - layout.extent.y;
  const float down = verticalAlign == VerticalAlign::Top      ? 0
                     : verticalAlign == VerticalAlign::Bottom ? room
                                                              : room / 2;
  return {area.min.x, area.min.y + down};
}

void Label::Paint(Painter& painter, float alpha) {
  const TextLayout& layout = Laid();
  painter.Text(layout, TopLeft(layout), alpha);
}

std::vector<TextLink> Label::Links() const {
  const TextLayout& layout = Laid();
  std::vector<TextLink> links = layout.links;
  // The layout's link areas count from the text's top left; only the copies are moved, and the
  // cache stays as it was.
  for (TextLink& link : links) link.area = {link.area.min + TopLeft(layout), link.area.max + TopLeft(layout)};
  return links;
}

// Only a label with links takes presses as a control.
bool Label::IsControl() const { return !Laid().links.empty(); }

PointerTarget* Label::OnPointerMove(Vec2 point, Vec2 pressedAt) { return SwipeHeir(*this, point, pressedAt); }

void Label::OnPointerClick(Vec2 point) {
  if (!IsInteractable()) return;
  const TextLayout& layout = Laid();
  const Vec2 local = FromScreen(point) - TopLeft(layout);
  for (const TextLink& link : layout.links) {
    // The margin makes small links easier to hit. Where grown areas overlap, the first in the list
    // wins, and the return below keeps it to one link per click.
    if (!link.area.Grown(6).Contains(local)) continue;
    // A connected listener replaces opening the link.
    if (onLink.IsConnected()) {
      onLink(link.address);
    } else {
      OpenLink(link.address);
    }
    return;
  }
}

}  // namespace engine
