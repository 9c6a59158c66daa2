// Text drawn with the system's GL driver into an offscreen window.
#include <gmock/gmock.h>

#include "engine/graphics/Graphics.h"
#include "engine/host/Window.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using GlyphUploadTest = testing_support::EngineTest;

TEST_F(GlyphUploadTest, LabelsThatAddGlyphsAsTheyAreDrawnShareOneDrawCallAndShowThem) {
  Window window("glyphs", host.viewport.pixels, Window::Kind::Offscreen);
  auto& canvas = Spawn<Canvas>();
  TheGlyphAtlas().Clear();  // Every glyph is new.
  constexpr int kLabels = 3;
  const char* texts[kLabels] = {"Rain", "Wind", "Moss"};
  for (int i = 0; i < kLabels; ++i) {
    auto& label = canvas.Root().AddChild<Label>();
    label.Pin(Vec2(0), {20, 20 + 100.0f * i}, {300, 60});
    label.SetText(texts[i]);
  }
  RunFrames();
  Engine::Current().Draw(window.Drawing());
  EXPECT_EQ(window.Drawing().drawCalls, 1);
  const Bitmap picture = window.Drawing().Capture();
  for (int i = 0; i < kLabels; ++i) {
    int lit = 0;
    for (int y = 20 + 100 * i; y < 80 + 100 * i; ++y) {
      for (int x = 20; x < 320; ++x) lit += picture.At(x, y)[0] > 128;
    }
    EXPECT_GT(lit, 50) << texts[i] << " is drawn with its glyphs";
  }
}

}  // namespace
}  // namespace engine
