// Shaders compiled for what a draw needs, drawn with the system's GL driver into an offscreen window.
#include <gmock/gmock.h>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Painter.h"
#include "support/Pictures.h"

namespace engine {
namespace {

/// Paints whatever a test gives it.
class Painted : public Widget {
 public:
  std::function<void(Painter&)> paint;

 protected:
  void Paint(Painter& painter, float) override { paint(painter); }
};

class ShaderVariantsTest : public testing_support::OffscreenTest {
 protected:
  /// A canvas with a widget painted by the test and, over it, a label at a place.
  struct Screen {
    Painted& widget;
    Label& label;
  };

  Screen SpawnScreen(Vec2 labelAt) {
    auto& canvas = Spawn<Canvas>();
    auto& widget = canvas.Root().AddChild<Painted>();
    auto& label = canvas.Root().AddChild<Label>("label");
    label.Pin(Vec2(0), labelAt, {260, 40});
    label.pivot = Vec2(0);
    label.SetText("Forty two");
    return {widget, label};
  }
};

/// Pixels whose colours differ by more than a little.
int Differing(const Bitmap& a, const Bitmap& b) { return testing_support::PixelsApart(a, b, 2); }

// The planet's aurora is compiled in only while its effect is not 0: the frame in which the effect starts
// shows it, and the frame in which it ends is as before.
TEST_F(ShaderVariantsTest, AnEffectThatStartsOrEndsIsDrawnInThatFrame) {
  auto& renderer = AddPlanet(SpawnView());
  const Bitmap without = Drawn();
  renderer.materials[0].Float("Event7_Effect") = 1;
  const Bitmap with = Drawn();
  EXPECT_GT(Differing(without, with), 500) << "the aurora shows in the frame its effect starts";
  renderer.materials[0].Float("Event7_Effect") = 0;
  EXPECT_EQ(Differing(without, Drawn()), 0) << "and is gone in the frame it ends";
}

// Panels, shadows and rings drawn together, each split into its plain inside and its rims, look the same
// as each drawn alone.
TEST_F(ShaderVariantsTest, KindsDrawnTogetherLookAsEachDrawnAlone) {
  auto& canvas = Spawn<Canvas>();
  auto& widget = canvas.Root().AddChild<Painted>();
  const PanelPaint panel{{0.9f, 0.4f, 0.2f, 1}, {0.2f, 0.4f, 0.9f, 1}, {1, 1, 1, 1}, 3, 18};
  const auto shadow = [](Painter& painter) {
    painter.Shadow(Rect::At({40, 40}, {200, 120}), 18, 12, {0, 0, 0, 0.6f}, 1);
  };
  const auto face = [&](Painter& painter) { painter.Panel(Rect::At({40, 40}, {200, 120}), panel, 1); };
  const auto ring = [](Painter& painter) {
    painter.Ring(Rect::At({300, 300}, {120, 120}), 14, 0.6f, {0.3f, 0.9f, 0.4f, 1}, {0.2f, 0.2f, 0.2f, 1}, 1);
  };
  const auto drawn = [&](std::function<void(Painter&)> paint) {
    widget.paint = std::move(paint);
    return Drawn();
  };
  const Bitmap together = drawn([&](Painter& painter) {
    shadow(painter);
    face(painter);
    ring(painter);
  });
  EXPECT_LE(DrawCalls(), 3) << "the insides in one draw, the rims and the ring in another";
  const Bitmap shadowAlone = drawn(shadow);
  const Bitmap faceAlone = drawn(face);
  const Bitmap ringAlone = drawn(ring);
  // The panel over its shadow, as the two drawn apart would be composed, is checked where only one shows.
  for (const auto& [x, y, alone] : {std::tuple{140, 100, &faceAlone}, std::tuple{140, 168, &shadowAlone},
                                    std::tuple{360, 306, &ringAlone}, std::tuple{306, 360, &ringAlone}}) {
    for (int channel = 0; channel < 3; ++channel)
      EXPECT_NEAR(together.At(x, y)[channel], alone->At(x, y)[channel], 1) << x << "," << y;
  }
  EXPECT_GT(ringAlone.At(360, 306)[1], 150) << "the filled part of the ring is drawn";
  EXPECT_GT(faceAlone.At(140, 100)[0], 60) << "the panel is drawn";
}

// The inside of a panel opaque throughout is drawn without blending, and covers what lies below as when
// blended (the same panel a hair see-through is); one half see-through shows what lies below.
TEST_F(ShaderVariantsTest, AnOpaqueInsideCoversWhatLiesBelowAsWhenBlended) {
  auto& widget = Spawn<Canvas>().Root().AddChild<Painted>();
  const auto over = [&](float alpha) {
    widget.paint = [alpha](Painter& painter) {
      painter.Panel(Rect::At({20, 20}, {400, 300}), {{1, 0, 0, 1}, {1, 0, 0, 1}}, 1);
      painter.Panel(Rect::At({60, 60}, {300, 200}), {{0.1f, 0.5f, 0.3f, alpha}, {0.3f, 0.2f, 0.6f, alpha}},
                    1);
    };
    return Drawn();
  };
  const Bitmap opaque = over(1);
  EXPECT_EQ(testing_support::PixelsApart(opaque, over(0.999f), 1), 0);
  EXPECT_LT(opaque.At(200, 160)[0], 80) << "nothing of the red below shows";
  EXPECT_GT(over(0.5f).At(200, 160)[0], 120) << "the red shows through a half see-through one";
}

// The lowest canvas, below the 3D view, draws what began its last two frames alike (deep space) first of
// all, under the planet, and leaves it out as it paints: every frame looks as drawn from the bottom up, also
// when what it begins with changes and when it is gone.
TEST_F(ShaderVariantsTest, ABackdropDrawnFirstLeavesEveryFrameAsDrawnFromTheBottomUp) {
  AddPlanet(SpawnView());
  auto& widget = Spawn<Canvas>(SceneView::kDefaultOrder - 10).Root().AddChild<Painted>();
  int twinkle = 0;
  Color deep(0.02f, 0.04f, 0.10f, 1);
  bool hasDeep = true;
  bool straight = false;
  widget.paint = [&](Painter& painter) {
    if (straight) painter.DrawApart();
    if (hasDeep) painter.Panel(widget.Area(), {deep, {0.05f, 0.12f, 0.26f, 1}}, 1);
    for (int i = 0; i < 30; ++i) {
      const Vec2 at(12 + 23.f * static_cast<float>(i % 15), 30 + 41.f * static_cast<float>(i));
      painter.Panel(Rect::At(at, {4, 4}),
                    {{1, 1, 0.9f, 0.4f + 0.02f * static_cast<float>((twinkle + i) % 20)}}, 1);
    }
  };
  std::vector<std::string> passes;
  window.Drawing().onPass = [&](std::string_view pass) { passes.emplace_back(pass); };
  const auto drewBackdrop = [&] { return std::ranges::find(passes, "backdrop") != passes.end(); };
  // Each frame's state: stars that twinkle in every frame, deep space that changes colour, and then is gone.
  const auto state = [&](int frame) {
    twinkle = frame;
    deep = frame < 5 ? Color(0.02f, 0.04f, 0.10f, 1) : Color(0.10f, 0.02f, 0.06f, 1);
    hasDeep = frame < 8;
  };
  constexpr int kFrames = 10;
  std::vector<Bitmap> drawnStraight;
  straight = true;
  for (int frame = 0; frame < kFrames; ++frame) {
    state(frame);
    drawnStraight.push_back(Drawn());
  }
  straight = false;
  for (int frame = 0; frame < kFrames; ++frame) {
    state(frame);
    passes.clear();
    EXPECT_EQ(Differing(Drawn(), drawnStraight[frame]), 0) << "frame " << frame;
    const bool backdropStands = (frame >= 2 && frame <= 5) || frame == 7 || frame == 8;
    EXPECT_EQ(drewBackdrop(), backdropStands) << "frame " << frame;
  }
  EXPECT_GT(Differing(drawnStraight[4], drawnStraight[5]), 10000) << "deep space changed colour";
}

// The painter gathers quads into a draw for each variant and picture, past the draws between them that
// nothing they overlap is in. Painted so, a screen's worth of overlapping panels, shadows, rings, pictures
// and text looks as when every quad is drawn by itself in the order it came; and a text that changes, a
// panel that moves and one whose fade has ended are drawn so in the very next frame.
TEST_F(ShaderVariantsTest, QuadsGatheredIntoDrawsLookAsDrawnOneByOneInTheirOrder) {
  auto [widget, label] = SpawnScreen({60, 330});
  bool inTurn = false;
  Vec2 moved(0);
  float fade = 0.5f;
  widget.paint = [&](Painter& painter) {
    const auto step = [&] {
      if (inTurn) painter.DrawApart();
    };
    const PanelPaint sheet{
        {0.10f, 0.14f, 0.30f, 0.92f}, {0.05f, 0.08f, 0.20f, 0.92f}, {0.5f, 0.7f, 1, 0.8f}, 2, 16};
    const PanelPaint row{{0.2f, 0.5f, 0.3f, 0.85f}, {0.1f, 0.3f, 0.2f, 0.85f}, {1, 1, 1, 0.5f}, 1.5f, 10};
    painter.Panel(Rect::At({0, 0}, {360, 640}), {{0.02f, 0.03f, 0.08f, 1}, {0.04f, 0.06f, 0.14f, 1}}, 1);
    step();
    painter.Shadow(Rect::At({20, 200}, {320, 400}), 16, 14, {0, 0, 0, 0.6f}, 1);
    step();
    painter.Panel(Rect::At({20, 200}, {320, 400}), sheet, 1);
    step();
    for (int i = 0; i < 4; ++i) {
      const Rect at = Rect::At(Vec2(36, 220 + 100 * i) + (i == 2 ? moved : Vec2(0)), {288, 72});
      painter.Shadow(at, 10, 8, {0, 0, 0, 0.5f}, i == 3 ? fade : 1);
      step();
      painter.Panel(at, row, i == 3 ? fade : 1);
      step();
      painter.Ring(Rect::At(at.min + Vec2(220, 10), {56, 56}), 6, 0.3f * i, {0.9f, 0.8f, 0.2f, 1},
                   {0, 0, 0, 0.4f}, 1);
      step();
    }
    // A popup over all of it.
    painter.Shadow(Rect::At({70, 120}, {220, 160}), 20, 18, {0, 0, 0, 0.7f}, 1);
    step();
    painter.Panel(Rect::At({70, 120}, {220, 160}), sheet, 1);
    step();
  };
  const auto drawn = [&](bool oneByOne) {
    inTurn = oneByOne;
    return Drawn();
  };
  const Bitmap oneByOne = drawn(true);
  const int each = DrawCalls();
  EXPECT_EQ(Differing(oneByOne, drawn(false)), 0);
  EXPECT_LT(DrawCalls(), each * 3 / 4) << "fewer draws than quads";

  const Bitmap before = drawn(false);
  label.SetText("Forty three");
  moved = Vec2(6, 3);
  fade = 1;
  const Bitmap after = drawn(false);
  EXPECT_GT(Differing(before, after), 200) << "the text, the moved row and the faded-in row show at once";
  EXPECT_EQ(Differing(after, drawn(true)), 0) << "as they would drawn one by one";
}

// A canvas keeps its picture between frames, draws straight only the cells where it changed since, and brings
// the picture up to a change once it stands still: every frame looks as when drawn straight, over the planet,
// with only a few quads sent where nothing changed.
TEST_F(ShaderVariantsTest, AKeptCanvasLooksInEveryFrameAsDrawnStraight) {
  AddPlanet(SpawnView());
  auto [widget, label] = SpawnScreen({60, 20});
  bool straight = false;
  Vec2 moved(0);
  Vec2 all(0);
  float fade = 0.5f;
  widget.paint = [&](Painter& painter) {
    const PanelPaint row{{0.2f, 0.5f, 0.3f, 0.85f}, {0.1f, 0.3f, 0.2f, 0.85f}, {1, 1, 1, 0.5f}, 1.5f, 10};
    for (int i = 0; i < 12; ++i) {
      const Rect at = Rect::At(Vec2(30, 80 + 70 * i) + all + (i == 2 ? moved : Vec2(0)), {300, 56});
      painter.Shadow(at, 10, 8, {0, 0, 0, 0.5f}, 1);
      painter.Panel(at, row, i == 3 ? fade : 1);
    }
    if (straight) painter.DrawApart();
  };
  // Both ways, the frame laid first.
  struct Frame {
    Bitmap picture;
    int quads;
  };
  const auto kept = [&] {
    straight = false;
    Bitmap picture = Drawn();
    return Frame{std::move(picture), window.Drawing().quadsDrawn};
  };
  const auto drawnStraight = [&] {
    straight = true;
    Bitmap picture = Drawn();
    return Frame{std::move(picture), window.Drawing().quadsDrawn};
  };
  for (int i = 0; i < 3; ++i) kept();
  const Frame still = kept();
  const Frame stillStraight = drawnStraight();
  EXPECT_EQ(Differing(still.picture, stillStraight.picture), 0);
  EXPECT_LT(still.quads * 4, stillStraight.quads) << "a still frame lays its picture";

  label.SetText("Forty three");
  moved = Vec2(6, 3);
  fade = 1;
  const Frame changed = kept();
  const Frame next = kept();
  kept();
  const Frame settled = kept();
  const Frame changedStraight = drawnStraight();
  EXPECT_GT(Differing(still.picture, changed.picture), 200) << "the text, the moved row and the faded-in row";
  EXPECT_EQ(Differing(changed.picture, changedStraight.picture), 0) << "show at once, as drawn straight";
  EXPECT_LT(changed.quads, changedStraight.quads) << "only where they changed is drawn straight";
  EXPECT_EQ(Differing(next.picture, changedStraight.picture), 0);
  EXPECT_EQ(Differing(settled.picture, changedStraight.picture), 0);
  EXPECT_LT(settled.quads * 4, changedStraight.quads) << "the picture was brought up to the change";

  all = Vec2(0, 7);
  EXPECT_EQ(Differing(kept().picture, drawnStraight().picture), 0) << "all of it moved";

  // A row that moves from frame to frame beside a text that changes once: what moves is drawn straight until
  // it stops, and only then is the picture brought up to all of it.
  const auto state = [&](const char* text, Vec2 row) {
    label.SetText(text);
    moved = row;
  };
  state("Forty five", {12, 0});
  const Bitmap textChanged = drawnStraight().picture;
  state("Forty five", {18, 0});
  const Bitmap rowMoved = drawnStraight().picture;
  state("Forty four", {6, 0});
  for (int i = 0; i < 4; ++i) kept();
  state("Forty five", {12, 0});
  EXPECT_EQ(Differing(kept().picture, textChanged), 0);
  state("Forty five", {18, 0});
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Differing(kept().picture, rowMoved), 0) << "frame " << i;
}

// What lies wholly outside the clip is left out before the driver sees it, and draws nothing; what crosses
// the clip's edge is drawn inside it.
TEST_F(ShaderVariantsTest, QuadsOutsideTheClipAreLeftOutAndOneAcrossItsEdgeIsDrawnInside) {
  auto& canvas = Spawn<Canvas>();
  auto& widget = canvas.Root().AddChild<Painted>();
  const PanelPaint row{{0.2f, 0.5f, 0.3f, 1}, {0.1f, 0.3f, 0.2f, 1}, {1, 1, 1, 1}, 1.5f, 10};
  bool withPicturesOutside = false;
  widget.paint = [&](Painter& painter) {
    painter.PushClip(Rect::At({40, 100}, {280, 200}));
    // A row of a list half scrolled out of view, and a picture and a row wholly out of it.
    painter.Panel(Rect::At({60, 260}, {240, 80}), row, 1);
    if (withPicturesOutside) {
      painter.Quad(*painter.Picture("art/logo.svg", {64, 64}), Rect::At({60, 420}, {64, 64}),
                   {{0, 0}, {1, 1}}, Color(1), 1);
      painter.Panel(Rect::At({60, 500}, {240, 80}), row, 1);
    }
    painter.PopClip();
    // Straight, as a frame that changed throughout: a kept picture would hide what the driver is sent.
    painter.DrawApart();
  };
  const Bitmap alone = Drawn();
  const int draws = DrawCalls();
  withPicturesOutside = true;
  const Bitmap withOthers = Drawn();
  EXPECT_EQ(DrawCalls(), draws) << "nothing out of view is drawn";
  EXPECT_EQ(Differing(alone, withOthers), 0);
  const float scale = host.viewport.PixelsPerUnit();
  const auto pixel = [&](const Bitmap& picture, Vec2 at) {
    const Vec2 point = host.viewport.ToPixels(at);
    return picture.At(static_cast<int>(point.x), static_cast<int>(point.y))[1];
  };
  EXPECT_GT(pixel(alone, {180, 290}), 40) << "the part of the row inside the clip is drawn";
  EXPECT_LT(pixel(alone, {180, 310 + 2 / scale}), 20) << "and the part below the clip is not";
}

// Small square panels and shadows go to the driver as points, and look as the same shapes drawn as quads
// (a hair taller, which only a quad can be).
TEST_F(ShaderVariantsTest, SmallSquareShapesSentAsPointsLookAsDrawnAsQuads) {
  auto& canvas = Spawn<Canvas>();
  auto& widget = canvas.Root().AddChild<Painted>();
  float stretch = 1;
  widget.paint = [&](Painter& painter) {
    const PanelPaint star{{1, 0.9f, 0.6f, 0.9f}, {0.3f, 0.5f, 1, 0.9f}, {1, 1, 1, 1}, 1, 3};
    for (int i = 0; i < 8; ++i) {
      const Vec2 at(30 + 50 * i, 40 + 3.3f * i);
      const float side = 2 + 2.2f * i;
      painter.PushScale(at, {1, stretch});
      painter.Shadow(Rect::At(at - Vec2(side / 2), Vec2(side)), side / 4, side / 3, {0.9f, 0.8f, 0.2f, 0.5f},
                     1);
      painter.Panel(Rect::At(at - Vec2(side / 2), Vec2(side)), star, 1);
      painter.PopScale();
    }
  };
  const Bitmap asPoints = Drawn();
  stretch = 1.0001f;
  const Bitmap asQuads = Drawn();
  EXPECT_EQ(Differing(asPoints, asQuads), 0);
  EXPECT_GT(testing_support::PixelsApart(asPoints, Bitmap(asPoints.width, asPoints.height), 8), 300)
      << "the shapes are drawn";
}

// A program keeps its uniforms from draw to draw: a material that leaves one of its shader's numbers unset
// draws with 0, not with what the material drawn before it set (a gun's lamp was drawn as a blast's ring).
TEST_F(ShaderVariantsTest, AMaterialDrawsWithItsOwnNumbersNotTheOnesDrawnBeforeIt) {
  auto& view = SpawnView();
  Material lamp("Lamp", "glow");
  lamp.blending = Blending::Additive;
  lamp.Colour("_TintColor") = Color(0.5f, 1, 0.7f, 1);
  auto& sphere = view.node.AddChild();
  sphere.Add<MeshRenderer>(MeshShape::Sphere, lamp).queue = 2;
  sphere.position = {0.4f, 0.8f, 0};
  sphere.scale = {0.3f, 0.3002f, 0.3f};
  const Bitmap alone = Drawn();
  Material blast("Blast", "glow");
  blast.blending = Blending::Additive;
  blast.Colour("_TintColor") = Color(1, 0.5f, 0.2f, 1);
  blast.Float("ring") = 1;
  blast.Float("_progress") = 0.6f;
  auto& ring = view.node.AddChild();
  ring.Add<MeshRenderer>(MeshShape::Quad, blast).queue = 1;
  ring.position = {-0.4f, -0.8f, 0};
  ring.scale = Vec3(0.3f);
  const Bitmap afterTheRing = Drawn();
  const Vec2 at = host.viewport.ToPixels(view.ToCanvas(sphere.position));
  const uint8_t* before = alone.At(static_cast<int>(at.x), static_cast<int>(at.y));
  const uint8_t* after = afterTheRing.At(static_cast<int>(at.x), static_cast<int>(at.y));
  EXPECT_GT(before[1], 100) << "the lamp glows";
  for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(after[channel], before[channel], 1) << channel;
}

// The 3D view's opaque meshes are drawn before the views below it, which then draw only where no such mesh
// stands: the frame is the one drawn from the bottom up, a view at a time.
TEST_F(ShaderVariantsTest, OpaqueMeshesDrawnFirstLeaveTheFrameAsDrawnFromTheBottomUp) {
  auto& below = Spawn<Canvas>(SceneView::kDefaultOrder - 50);
  below.Root().AddChild<Painted>().paint = [](Painter& painter) {
    painter.Panel(Rect::At({0, 0}, {540, 960}), {{0.1f, 0.1f, 0.3f, 1}, {0.3f, 0.1f, 0.1f, 1}}, 1);
    // Small lights everywhere, over the meshes too.
    for (int x = 10; x < 540; x += 24) {
      for (int y = 10; y < 960; y += 24)
        painter.Panel(Rect::At(Vec2(x, y), {4, 4}), {{1, 1, 0.8f, 0.7f}, {1, 1, 0.8f, 0.7f}, {}, 0, 2}, 1);
    }
  };
  auto& view = SpawnView();
  AddPlanet(view);
  Material glow("Glow", "glow");
  glow.blending = Blending::Additive;
  Node& light = view.node.AddChild();
  light.Add<MeshRenderer>(MeshShape::Sphere, glow);
  light.position = {1.2f, 0.4f, 1.5f};
  light.scale = Vec3(0.4f);
  auto& above = Spawn<Canvas>();
  above.Root().AddChild<Painted>().paint = [](Painter& painter) {
    painter.Panel(Rect::At({150, 400}, {240, 120}), {{0.9f, 0.9f, 0.9f, 0.6f}, {0.9f, 0.9f, 0.9f, 0.6f}}, 1);
  };
  RunFrames();
  Graphics& graphics = window.Drawing();
  graphics.BeginFrame(host.viewport);
  for (View* each : std::initializer_list<View*>{&below, &view, &above}) each->Draw(graphics);
  const Bitmap bottomUp = graphics.Capture();
  Engine::Current().Draw(graphics);
  const Bitmap opaqueFirst = graphics.Capture();
  EXPECT_EQ(testing_support::PixelsApart(bottomUp, opaqueFirst, 1), 0);
  EXPECT_NE(bottomUp.At(270, 480)[0], bottomUp.At(20, 20)[0]) << "the planet covers the canvas below";
}

}  // namespace
}  // namespace engine
