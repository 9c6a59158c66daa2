/*
 * Draws the turning wheel and keeps its tiles in step with it. One angle, rotationZ, drives
 * everything: SectorRotationZ derives each sector's angle from it, and the painting, the pegs and
 * the tile positions all start from that value. SetRotationZ is the way to turn the wheel, since
 * it also sounds the tick and moves the tiles.
 */
#include "screens/wheel/WheelFace.h"

#include <cmath>

#include "engine/sound/SoundPlayer.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Theme.h"

namespace verdantOrb {
namespace {

using namespace engine;  // NOLINT(google-build-using-namespace)

constexpr float kFullTurn = 360;
/// Shares of the disc's radius.
constexpr float kRimShare = 0.075f;
constexpr float kTileRadiusShare = 0.6f;
constexpr float kHubShare = 0.17f;
constexpr float kPegShare = 0.028f;

// Brings an angle into 0 to 360. fmod keeps the sign of its input, so -45 stays -45 and needs a
// full turn added to give 315.
float Wrapped(float degrees) {
  const float wrapped = std::fmod(degrees, kFullTurn);
  return wrapped < 0 ? wrapped + kFullTurn : wrapped;
}

// Angle 0 points up and grows clockwise, with y running downward: 90 degrees gives (1, 0), a point
// to the right of the centre.
Vec2 Polar(Vec2 centre, float radius, float clockwiseDegrees) {
  const float radians = glm::radians(clockwiseDegrees);
  return centre + Vec2(std::sin(radians), -std::cos(radians)) * radius;
}

}  // namespace

// Without sectors a full turn is returned, which keeps the division here and the one in
// SetRotationZ away from zero.
float WheelFace::SectorDegrees() const { return sectors.empty() ? kFullTurn : kFullTurn / SectorCount(); }

// Sector i sits i sectors clockwise, and clockwise is negative here. With eight sectors and no
// rotation, sector 1 gives -45, wrapped to 315.
float WheelFace::SectorRotationZ(int index) const {
  return Wrapped(rotationZ - static_cast<float>(index) * SectorDegrees());
}

// Turns the angle into the shorter signed way. With eight sectors at rest, sector 1 is 45
// clockwise, while sector 7 comes out as 315 and becomes -45.
float WheelFace::SectorOffsetFromPointer(int index) const {
  const float clockwise = Wrapped(-SectorRotationZ(index));
  return clockwise > kFullTurn / 2 ? clockwise - kFullTurn : clockwise;
}

void WheelFace::SetRotationZ(float degrees) {
  // A peg passes the pointer whenever the pointer moves into another sector.
  const float sector = SectorDegrees();
  // Half a sector is added because the borders lie midway between centres. With 45-degree sectors,
  // 22 gives floor(67 - 22.5 = 44.5 over 45) = 0 and 23 gives 1, so the border is at 22.5. A step
  // across several borders sounds one tick.
  const auto pegOf = [sector](float z) { return std::floor((z + sector / 2) / sector); };
  const bool passesPeg = pegOf(rotationZ) != pegOf(degrees);
  rotationZ = degrees;
  // An angle of exactly 0 is silent, so ResetRotation makes no sound.
  if (passesPeg && degrees != 0) Sounds().Play(tickAudioClip, 0.6f);
  ArrangeChildren(lastSafeArea);
}

// The largest square that fits the area, centred in it, so the wheel stays round in an oblong
// widget.
Rect WheelFace::Disc() const {
  const float side = std::min(area.Size().x, area.Size().y);
  return Rect::At(area.Center() - Vec2(side / 2), Vec2(side));
}

void WheelFace::ArrangeChildren(const Rect& safeArea) {
  lastSafeArea = safeArea;
  // The base class lays out first; the tiles are then placed over its result. They move around the
  // disc but are not turned themselves.
  Widget::ArrangeChildren(safeArea);
  const Rect disc = Disc();
  const float radius = disc.Size().x / 2;
  for (int i = 0; i < SectorCount(); ++i) {
    Widget& tile = *sectors[static_cast<std::size_t>(i)];
    const Vec2 at = Polar(disc.Center(), radius * kTileRadiusShare, -SectorRotationZ(i));
    const Vec2 size = tile.size;
    tile.SetArea(Rect::At(at - size / 2.f, size), safeArea);
  }
}

void WheelFace::Paint(Painter& painter, float alpha) {
  const Theme& theme = Theme::Current();
  const Rect disc = Disc();
  const float radius = disc.Size().x / 2;
  const float rim = radius * kRimShare;
  painter.Shadow(disc, radius, 18, Color(0, 0, 0, 0.55f), alpha);
  // The sectors, each a slice of a full-thickness ring, in two alternating blues.
  const Rect inner = disc.Grown(-rim);
  const Color sectorColors[2] = {theme.ColorOf("#24478a"), theme.ColorOf("#152c5c")};
  const float sector = SectorDegrees();
  for (int i = 0; i < SectorCount(); ++i) {
    // The start is a share of a full turn, at the sector's leading border. Sector 0 of eight at
    // rest starts at -22.5 / 360 = -0.0625, so it straddles the top.
    const float start = (-SectorRotationZ(i) - sector / 2) / kFullTurn;
    painter.Ring(inner, inner.Size().x / 2, sector / kFullTurn, sectorColors[i % 2], Color(0), alpha, start);
  }
  // A soft light over the upper half, and the golden rim.
  painter.Ring(inner, inner.Size().x / 2 * 0.35f, 1, Color(1, 1, 1, 0.05f), Color(0), alpha);
  painter.Ring(disc, rim, 1, theme.ColorOf("fire"), Color(0), alpha);
  painter.Ring(disc.Grown(-rim * 0.3f), rim * 0.25f, 1, theme.ColorOf("#ffe3a0"), Color(0), alpha);
}

void WheelFace::PaintOver(Painter& painter, float alpha) {
  const Theme& theme = Theme::Current();
  const Rect disc = Disc();
  const float radius = disc.Size().x / 2;
  const float sector = SectorDegrees();
  // A peg on the rim at each border between sectors.
  const float peg = radius * kPegShare;
  const PanelPaint pegPaint{theme.ColorOf("#fff3cf"), theme.ColorOf("#e0a030"), theme.ColorOf("#8a5a10"), 1,
                            peg};
  for (int i = 0; i < SectorCount(); ++i) {
    // Half a sector past the centre is the border, and half the rim's width inward is the rim's
    // middle. On a radius of 200 the rim is 15 wide and the pegs sit at 192.5.
    const Vec2 at = Polar(disc.Center(), radius * (1 - kRimShare / 2), -SectorRotationZ(i) + sector / 2);
    painter.Panel(Rect::At(at - Vec2(peg), Vec2(peg * 2)), pegPaint, alpha);
  }
  // The hub.
  const float hub = radius * kHubShare;
  const Rect hubArea = Rect::At(disc.Center() - Vec2(hub), Vec2(hub * 2));
  painter.Shadow(hubArea, hub, 8, Color(0, 0, 0, 0.5f), alpha);
  painter.Panel(
      hubArea, {theme.ColorOf("#ffd978"), theme.ColorOf("#e89a1c"), theme.ColorOf("#fff1c4"), 2, hub}, alpha);
  painter.Ring(hubArea.Grown(-hub * 0.35f), hub * 0.12f, 1, theme.ColorOf("#b36b00"), Color(0), alpha);
}

}  // namespace verdantOrb
