// Text drawn with the system's GL driver into an offscreen window.
#include <gmock/gmock.h>

#include "engine/graphics/Graphics.h"
#include "engine/host/Window.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Painter.h"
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

/// Paints a text of its own after the labels before it.
class BigText : public Widget {
 public:
  std::string text;
  float pixels = 0;

 protected:
  void Paint(Painter& painter, float alpha) override {
    const TextStyle style{.size = pixels / painter.PixelsPerUnit(), .wraps = false};
    painter.Text(LayOut(text, style, {1e5f, 1e4f}, painter.PixelsPerUnit()), area.min, alpha);
  }
};

// A frame gathers all its quads before it draws: the glyphs a label added are sent at once, so that a later
// text of the same frame that fills the atlas, and clears it, does not take them away.
TEST_F(GlyphUploadTest, ALabelShowsItsNewGlyphsWhenALaterTextOfTheFrameClearsTheAtlas) {
  Window window("glyphs", host.viewport.pixels, Window::Kind::Offscreen);
  auto& canvas = Spawn<Canvas>();
  TheGlyphAtlas().Clear();
  auto& label = canvas.Root().AddChild<Label>();
  label.Pin(Vec2(0), {20, 20}, {300, 60});
  label.SetText("Rain");
  auto& big = canvas.Root().AddChild<BigText>();
  big.Pin(Vec2(0), {0, 300}, {540, 600});
  RunFrames();
  Engine::Current().Draw(window.Drawing());
  // New glyphs for the label, and letters of some 400 pixels after it: a few dozen fill the atlas.
  label.SetText("Moss");
  big.text = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЭЮЯ";
  big.pixels = 400;
  const uint64_t generation = TheGlyphAtlas().Generation();
  RunFrames();
  Engine::Current().Draw(window.Drawing());
  ASSERT_GT(TheGlyphAtlas().Generation(), generation) << "the big text cleared the atlas";
  const Bitmap picture = window.Drawing().Capture();
  int lit = 0;
  for (int y = 20; y < 80; ++y) {
    for (int x = 20; x < 320; ++x) lit += picture.At(x, y)[0] > 128;
  }
  EXPECT_GT(lit, 50) << "the label is drawn with its glyphs";
}

}  // namespace
}  // namespace engine
