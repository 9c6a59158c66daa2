/*
 * Fits a picture, an icon or a progress ring into its widget's area; an icon takes precedence over
 * a picture.
 */
#include "engine/ui/Image.h"

#include "engine/base/Log.h"
#include "engine/files/Resources.h"
#include "engine/graphics/Bitmap.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Painter.h"

namespace engine {

void Image::SetPicture(std::string resource) {
  picture = std::move(resource);
  // Looked up once here, not at each paint, so a file that appears later is noticed only when the
  // picture is set again. An empty name clears the picture without counting as missing.
  isMissing = !picture.empty() && !FileExists(ResourcePath(picture));
  if (isMissing) Log::Warning("There is no picture {}", picture);
}

void Image::Paint(Painter& painter, float alpha) {
  const Vec2 room = area.Size();
  if (!icon.empty()) {
    // The shorter side sets the icon's size: an area of 100 by 50 gives 43.
    const float side = std::min(room.x, room.y);
    TextStyle style{.size = side * 0.86f, .color = tint, .align = TextStyle::Align::Center, .wraps = false};
    const TextLayout layout = LayOut(icon, style, {room.x, side}, painter.PixelsPerUnit());
    painter.Text(layout, {area.min.x, area.Center().y - layout.extent.y / 2}, alpha);
    return;
  }
  if (picture.empty() || isMissing) return;
  const Vec2 pixels = room * painter.PixelsPerUnit();
  const Texture* texture = painter.Picture(picture, pixels);
  Rect placed = area;
  if (keepsAspect) {
    const Vec2 own = painter.PictureSize(picture, pixels);
    // The tighter direction decides: 200 by 100 in a square of 100 is halved to 100 by 50 and
    // centred.
    const float fit = std::min(room.x / own.x, room.y / own.y);
    placed = Rect::At(area.Center() - own * fit / 2.f, own * fit);
  }
  painter.Quad(*texture, placed, {Vec2(0), Vec2(1)}, tint, alpha);
}

void Ring::Paint(Painter& painter, float alpha) { painter.Ring(area, thickness, fill, filled, track, alpha); }

}  // namespace engine
