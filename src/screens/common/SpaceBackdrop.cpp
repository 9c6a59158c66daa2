#include "screens/common/SpaceBackdrop.h"

#include <cmath>

#include "engine/base/Random.h"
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
    const float size = random.Fraction();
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
  painter.Panel(area, {theme.ColorOf("spaceDeep"), theme.ColorOf("space")}, alpha);
  const float time = static_cast<float>(Clock().RealTime());
  for (const Star& star : stars) {
    const Vec2 centre = glm::mix(area.min, area.max, star.place);
    const float twinkle = 0.75f + 0.25f * std::sin(time * 0.9f + star.phase * 3);
    const Color light(Vec3(star.tint), star.brightness * twinkle);
    if (star.radius > 1.4f) {
      painter.Shadow(Rect::At(centre - Vec2(star.radius), Vec2(2 * star.radius)), star.radius,
                     star.radius * 2.5f, Color(Vec3(star.tint), 0.25f * star.brightness), alpha);
    }
    painter.Panel(Rect::At(centre - Vec2(star.radius), Vec2(2 * star.radius)),
                  {light, light, {}, 0, star.radius}, alpha);
  }
}

}  // namespace verdantOrb
