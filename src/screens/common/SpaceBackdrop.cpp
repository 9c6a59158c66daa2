/*
 * Builds a fixed list of random stars once, in the constructor, and paints it over a gradient.
 * Places are kept as shares of the widget's area, so the field stretches with it. Paint works out
 * how many area widths cover the window and calls DrawStars once for each, with a sideways shift.
 * The twinkle comes from the real-time clock, so painting changes no stored state.
 */
#include "screens/common/SpaceBackdrop.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/host/Host.h"
#include "engine/time/Clock.h"
#include "engine/ui/LayoutFile.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Theme.h"

namespace verdantOrb {
namespace {

constexpr int kStars = 240;
// The sky is the same in every run, and drawing it takes nothing from the game's own draws.
constexpr uint64_t kSkySeed = 0x5eedu;

}  // namespace

using namespace engine;  // NOLINT(google-build-using-namespace)

SpaceBackdrop::SpaceBackdrop(std::string name) : Widget(std::move(name)) {
  Random random(kSkySeed);
  const Color warm(1, 0.92f, 0.8f, 1);
  const Color cold(0.78f, 0.88f, 1, 1);
  for (int i = 0; i < kStars; ++i) {
    // Squaring the draw favours small stars: 0.5 gives a radius of 0.9, and only draws near 1
    // approach 2.1.
    const float size = random.Fraction();
    // Braces evaluate their entries from left to right, so the draws come in a fixed order; adding
    // or moving one changes the whole sky.
    stars.push_back({{random.Fraction(), random.Fraction()},
                     0.5f + size * size * 1.6f,
                     0.35f + 0.65f * random.Fraction(),
                     random.Range(0.f, 6.2832f),
                     random.Fraction() < 0.3f ? warm : cold});
  }
}

void SpaceBackdrop::Register() {
  RegisterWidget("SpaceBackdrop", [](Node& parent) -> Widget& { return parent.AddChild<SpaceBackdrop>(); });
}

void SpaceBackdrop::Paint(Painter& painter, float alpha) {
  const Theme& theme = Theme::Current();
  // The sky goes on beside the canvas in a wide window, its stars repeated a canvas's width at a time.
  const Rect window = Device().viewport.Window();
  const Rect sky{Vec2(std::min(area.min.x, window.min.x), area.min.y),
                 Vec2(std::max(area.max.x, window.max.x), area.max.y)};
  painter.Panel(sky, {theme.ColorOf("spaceDeep"), theme.ColorOf("space")}, alpha);
  const float time = static_cast<float>(Clock().RealTime());
  const float width = area.Size().x;
  if (width <= 0) return;
  // With an area from 0 to 1000 and a window from -300 to 1300, left is -1 and right is 1, so
  // three copies are drawn; a window inside the area gives 0 and 0, one copy.
  const int left = static_cast<int>(std::floor((sky.min.x - area.min.x) / width));
  const int right = static_cast<int>(std::ceil((sky.max.x - area.max.x) / width));
  for (int repeat = left; repeat <= right; ++repeat) DrawStars(painter, alpha, time, Vec2(width * repeat, 0));
}

void SpaceBackdrop::DrawStars(Painter& painter, float alpha, float time, Vec2 shift) const {
  for (const Star& star : stars) {
    const Vec2 centre = glm::mix(area.min, area.max, star.place) + shift;
    const float twinkle = 0.75f + 0.25f * std::sin(time * 0.9f + star.phase * 3);
    const Color light(Vec3(star.tint), star.brightness * twinkle);
    // Passes for a size draw above 0.75. The halo uses the star's steady brightness, so only the
    // disc twinkles.
    if (star.radius > 1.4f) {
      painter.Shadow(Rect::At(centre - Vec2(star.radius), Vec2(2 * star.radius)), star.radius,
                     star.radius * 2.5f, Color(Vec3(star.tint), 0.25f * star.brightness), alpha);
    }
    painter.Panel(Rect::At(centre - Vec2(star.radius), Vec2(2 * star.radius)),
                  {light, light, {}, 0, star.radius}, alpha);
  }
}

}  // namespace verdantOrb
