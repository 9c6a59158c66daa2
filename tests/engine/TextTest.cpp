/*
 * Checks text all the way from decoding and tag parsing through line layout to the pixels in the
 * glyph atlas. LayOut turns a string, a style, a box in canvas units and a density in pixels per
 * unit into glyph rectangles, whose uv coordinates point into the shared atlas behind
 * TheGlyphAtlas. Because that atlas outlives a single layout, the tests compare its version and
 * generation with earlier readings instead of assuming it is empty. Helpers reduce a layout to
 * lines, bounds or colours, and InkMiddle reads the atlas pixels themselves.
 */
#include <algorithm>
#include <cmath>

#include "engine/files/Resources.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TextTest = testing_support::EngineTest;

constexpr float kPixelsPerUnit = 2;
const Color kWhite{1};
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

int LineCount(const TextLayout& layout, const TextStyle& style) {
  return static_cast<int>(std::lround(layout.extent.y / (layout.size * style.lineSpacing)));
}

/// The tops of the glyphs' lines, each once: the baselines' order shows in them.
std::vector<float> LineTops(const TextLayout& layout, const TextStyle& style) {
  std::vector<float> tops;
  const float lineHeight = layout.size * style.lineSpacing;
  for (const GlyphQuad& glyph : layout.glyphs) {
    // A glyph is assigned to its line by its middle, since the tops of tall and low letters
    // differ. With a line height of 20, a centre at 27 gives floor(1.35) * 20 = 20, the second
    // line.
    const float top = std::floor(glyph.area.Center().y / lineHeight) * lineHeight;
    if (std::find(tops.begin(), tops.end(), top) == tops.end()) tops.push_back(top);
  }
  return tops;
}

Rect Bounds(const std::vector<GlyphQuad>& glyphs) {
  // Starts inside out so that the first glyph sets both corners. Without glyphs the result stays
  // inverted.
  Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
  for (const GlyphQuad& glyph : glyphs) {
    bounds.min = glm::min(bounds.min, glyph.area.min);
    bounds.max = glm::max(bounds.max, glyph.area.max);
  }
  return bounds;
}

std::vector<Color> Colours(const TextLayout& layout) {
  std::vector<Color> colours;
  for (const GlyphQuad& glyph : layout.glyphs) colours.push_back(glyph.color);
  return colours;
}

TEST_F(TextTest, TextWrapsAtSpacesWithinTheWidth) {
  const TextStyle style;
  const TextLayout one = LayOut("Tend the failing planet", style, {1000, 1000}, kPixelsPerUnit);
  EXPECT_EQ(LineCount(one, style), 1);
  // Spaces yield no glyph, so 4 + 3 + 7 + 6 letters make 20.
  EXPECT_EQ(one.glyphs.size(), 20u);

  const float width = one.extent.x * 0.6f;
  const TextLayout wrapped = LayOut("Tend the failing planet", style, {width, 1000}, kPixelsPerUnit);
  EXPECT_EQ(LineCount(wrapped, style), 2);
  EXPECT_EQ(LineTops(wrapped, style).size(), 2u);
  EXPECT_EQ(wrapped.glyphs.size(), 20u);
  EXPECT_LE(wrapped.extent.x, width);
  // The measured extent has to keep to the width exactly, while the drawn rectangles get one unit
  // of slack.
  EXPECT_LE(Bounds(wrapped.glyphs).max.x, width + 1);
  EXPECT_FALSE(wrapped.overflows);

  // A no-break space keeps a number's groups on one line, and is drawn as a space.
  const float narrow = LayOut("Reach 400", style, {1000, 1000}, kPixelsPerUnit).extent.x + 2;
  // The width has room for the word and 400 but not for three more digits. A break at the no-break
  // space would leave 400 on the first line; instead glyph 5, the first digit, moves down together
  // with glyph 10, the last. Five letters and six digits make the 11 glyphs.
  const TextLayout kept = LayOut("Reach 400\u00a0000", style, {narrow, 1000}, kPixelsPerUnit);
  ASSERT_EQ(kept.glyphs.size(), 11u);
  EXPECT_TRUE(kept.missingGlyphs.empty());
  EXPECT_GT(kept.glyphs[5].area.min.y, kept.glyphs[0].area.max.y)
      << "the whole number moves to the next line";
  EXPECT_EQ(kept.glyphs[5].area.min.y, kept.glyphs[10].area.min.y);

  const TextLayout breaks = LayOut("Tend\nthe\n\nplanet", style, {1000, 1000}, kPixelsPerUnit);
  // The doubled newline leaves an empty line between "the" and "planet", and it counts as the
  // third of four.
  EXPECT_EQ(LineCount(breaks, style), 4);

  TextStyle single = style;
  single.wraps = false;
  const TextLayout wide = LayOut("Tend the failing planet", single, {width, 1000}, kPixelsPerUnit);
  EXPECT_EQ(LineCount(wide, single), 1);
  EXPECT_TRUE(wide.overflows);
}

TEST_F(TextTest, AWordLongerThanTheLineIsBrokenInside) {
  const TextStyle style;
  // With the a and the b this makes 42 glyphs, so a hyphen added at a break would show up in the
  // count as surely as a lost letter.
  const std::string word(40, 'm');
  const TextLayout layout = LayOut("a " + word + " b", style, {120, 1000}, kPixelsPerUnit);
  EXPECT_GE(LineCount(layout, style), 4);
  EXPECT_EQ(layout.glyphs.size(), 42u);  // Nothing is cut.
  EXPECT_LE(layout.extent.x, 120);
  EXPECT_LE(Bounds(layout.glyphs).max.x, 121);
  EXPECT_FALSE(layout.overflows);

  const TextLayout tooShort = LayOut("a " + word + " b", style, {120, 40}, kPixelsPerUnit);
  EXPECT_TRUE(tooShort.overflows);
}

TEST_F(TextTest, LinesAreAlignedWithinTheBoxWidth) {
  TextStyle style;
  const Vec2 box{300, 100};
  const TextLayout left = LayOut("Money", style, box, kPixelsPerUnit);
  struct Case {
    TextStyle::Align align;
    float shift;
  };
  for (const Case& c : {Case{TextStyle::Align::Center, (box.x - left.extent.x) / 2},
                        Case{TextStyle::Align::Right, box.x - left.extent.x}}) {
    style.align = c.align;
    const TextLayout aligned = LayOut("Money", style, box, kPixelsPerUnit);
    ASSERT_EQ(aligned.glyphs.size(), left.glyphs.size());
    for (size_t i = 0; i < left.glyphs.size(); ++i) {
      // The tolerance is one pixel, which is 1 / 2 = 0.5 units at this density. Alignment must
      // leave the vertical position exactly as it was.
      EXPECT_NEAR(aligned.glyphs[i].area.min.x, left.glyphs[i].area.min.x + c.shift, 1 / kPixelsPerUnit);
      EXPECT_EQ(aligned.glyphs[i].area.min.y, left.glyphs[i].area.min.y);
    }
  }
  EXPECT_LT(Bounds(left.glyphs).min.x, 3);
}

TEST_F(TextTest, ShrinkToFitPicksTheLargestSizeThatFits) {
  const TextStyle style;
  const std::string text = "The planet's defences take the help for an attack";
  const Vec2 box{200, 45};
  ASSERT_TRUE(LayOut(text, style, box, kPixelsPerUnit).overflows);

  const TextLayout fitted = LayOutToFit(text, style, box, 8, kPixelsPerUnit);
  EXPECT_FALSE(fitted.overflows);
  EXPECT_LT(fitted.size, style.size);
  EXPECT_GE(fitted.size, 8);
  EXPECT_LE(fitted.extent.y, box.y);
  TextStyle larger = style;
  // Half a unit more must already overflow, which pins the result to less than 0.5 below the
  // largest size that fits.
  larger.size = fitted.size + 0.5f;
  EXPECT_TRUE(LayOut(text, larger, box, kPixelsPerUnit).overflows);

  const TextLayout fits = LayOutToFit("Go", style, box, 13, kPixelsPerUnit);
  EXPECT_EQ(fits.size, style.size);
  EXPECT_FALSE(fits.overflows);

  // When even the smallest allowed size is too large, that size is used and the layout says that
  // it overflows. The text is not cut further: the glyph count equals that of a plain layout at
  // 13.
  const TextLayout cannot = LayOutToFit(text, style, {200, 20}, 13, kPixelsPerUnit);
  EXPECT_EQ(cannot.size, 13);
  EXPECT_TRUE(cannot.overflows);
  EXPECT_EQ(cannot.glyphs.size(),
            LayOut(text, TextStyle{.size = 13}, {200, 20}, kPixelsPerUnit).glyphs.size());
}

TEST_F(TextTest, CyrillicAndGermanLettersHaveGlyphs) {
  for (const char* text : {"Привет, Земля! Ёжик", "Grüße aus Köln: Äpfel, Öl, Übermaß"}) {
    // Both weights are tried because a letter could be present in one and absent from the other.
    for (bool bold : {false, true}) {
      const TextLayout layout = LayOut(text, TextStyle{.bold = bold}, {1000, 100}, kPixelsPerUnit);
      EXPECT_TRUE(layout.missingGlyphs.empty()) << text;
      EXPECT_FALSE(layout.glyphs.empty());
      for (const GlyphQuad& glyph : layout.glyphs) EXPECT_FALSE(glyph.isColourBitmap);
    }
  }
}

TEST_F(TextTest, AnEmojiComesFromTheIconFaceInColour) {
  const TextStyle style;
  const TextLayout layout = LayOut("Go 🚀 ❤️ ok", style, {1000, 100}, kPixelsPerUnit);
  EXPECT_TRUE(layout.missingGlyphs.empty());
  ASSERT_EQ(layout.glyphs.size(), 6u);  // The variation selector draws nothing.
  // The glyphs are G, o, rocket, heart, o and k, so only indices 2 and 3 are emoji.
  EXPECT_FALSE(layout.glyphs[0].isColourBitmap);
  EXPECT_TRUE(layout.glyphs[2].isColourBitmap);
  EXPECT_TRUE(layout.glyphs[3].isColourBitmap);
  EXPECT_FALSE(layout.glyphs[4].isColourBitmap);

  // Scaled down to about an em at the drawn density, and in colour in the atlas.
  const GlyphQuad& rocket = layout.glyphs[2];
  EXPECT_NEAR(rocket.area.Size().y, style.size, style.size * 0.3f);
  const Bitmap& atlas = TheGlyphAtlas().Pixels();
  // The uv rectangle is a fraction of the atlas side, and kSize turns it into texels. A glyph 16
  // units tall at 2 pixels per unit should cover about 32 of them.
  const Vec2 texel = rocket.uv.Size() * static_cast<float>(GlyphAtlas::kSize);
  EXPECT_NEAR(texel.y, rocket.area.Size().y * kPixelsPerUnit, 1);
  bool hasColour = false;
  for (float y = rocket.uv.min.y; y < rocket.uv.max.y; y += 1.0f / GlyphAtlas::kSize) {
    for (float x = rocket.uv.min.x; x < rocket.uv.max.x; x += 1.0f / GlyphAtlas::kSize) {
      const uint8_t* pixel =
          atlas.At(static_cast<int>(x * GlyphAtlas::kSize), static_cast<int>(y * GlyphAtlas::kSize));
      // Equal red, green and blue would be a shade of grey, so one pixel with differing channels
      // is enough to prove colour.
      hasColour |= pixel[0] != pixel[1] || pixel[1] != pixel[2];
      EXPECT_LE(std::max({pixel[0], pixel[1], pixel[2]}), pixel[3]);  // Premultiplied.
    }
  }
  EXPECT_TRUE(hasColour);
}

TEST_F(TextTest, ACodePointNoFaceHasIsReportedOnce) {
  const TextLayout layout = LayOut("a\U0010FFFDb\U0010FFFD\u0378", TextStyle{}, {1000, 100}, kPixelsPerUnit);
  // The first code point occurs twice in the text but is listed once, and the list keeps the order
  // of first appearance.
  EXPECT_THAT(layout.missingGlyphs, ElementsAre(U'\U0010FFFD', U'\u0378'));
  EXPECT_GE(layout.glyphs.size(), 2u);
}

TEST_F(TextTest, TagsColourTheirGlyphsAndNest) {
  const TextStyle style;
  const TextLayout layout = LayOut("<#ff0000>ab</color>c<color=#00ff00>d<#0000ff>e</color>f</color>", style,
                                   {1000, 100}, kPixelsPerUnit);
  // Closing the inner blue tag brings back the enclosing green, not the base white, so f is green
  // like d. The short and the long opening form share one closing tag.
  EXPECT_THAT(Colours(layout), ElementsAre(kRed, kRed, kWhite, kGreen, kBlue, kGreen));

  const TextLayout bold = LayOut("<b>Wide</b>", style, {1000, 100}, kPixelsPerUnit);
  EXPECT_NE(bold.extent.x, LayOut("Wide", style, {1000, 100}, kPixelsPerUnit).extent.x);
  // The bold tag has to change the measured width just as the bold style does; otherwise lines
  // would wrap by the wrong advances.
  EXPECT_EQ(bold.extent.x, LayOut("Wide", TextStyle{.bold = true}, {1000, 100}, kPixelsPerUnit).extent.x);
}

TEST_F(TextTest, AMalformedTagIsShownAsWritten) {
  struct Case {
    const char* rich;
    const char* shown;
  };
  // A tag that is unknown, has a bad value, is never closed or closes nothing stays in the text as
  // plain characters and changes no style. In the case with "1 < 2" the lone sign does not keep
  // the valid bold pair after it from being consumed.
  for (const Case& c :
       {Case{"<#zzz>x", "<#zzz>x"}, Case{"<color=#ff0000>open", "<color=#ff0000>open"},
        Case{"a</b>b", "a</b>b"}, Case{"<i>x</i>", "<i>x</i>"}, Case{"<link=>x</link>", "<link=>x</link>"},
        Case{"1 < 2 <b>x</b>", "1 < 2 x"}, Case{"<b", "<b"}, Case{"x</color>", "x</color>"}}) {
    const RichText rich = ParseRichText(c.rich, CharStyle{});
    EXPECT_EQ(rich.text, DecodeUtf8(c.shown)) << c.rich;
    for (const CharStyle& style : rich.styles) {
      EXPECT_EQ(style.color, kWhite) << c.rich;
      EXPECT_EQ(style.link, -1) << c.rich;
    }
  }
  const TextLayout layout = LayOut("<color=#ff0000>open", TextStyle{}, {1000, 100}, kPixelsPerUnit);
  // The 15 characters of the unclosed tag and the 4 of "open" are all drawn.
  EXPECT_EQ(layout.glyphs.size(), 19u);
}

TEST_F(TextTest, MalformedUtf8BecomesReplacementCharacters) {
  // The literal is split because b is a hex digit and would otherwise be read as part of the
  // escape before it. The stray byte and the lead byte cut off by the end of the string give one
  // replacement character each.
  EXPECT_EQ(DecodeUtf8("a\xff"
                       "b\xc3"),
            std::u32string(U"a\uFFFDb\uFFFD"));
  // An overlong encoding and an encoded surrogate: each group of three bytes becomes one
  // replacement character, not three, and the letter that follows is decoded as usual.
  EXPECT_EQ(DecodeUtf8("\xe0\x80\x80"
                       "\xed\xa0\x80"
                       "ä"),
            std::u32string(U"\uFFFD\uFFFDä"));
}

TEST_F(TextTest, ALinkYieldsTheRectangleOfItsText) {
  const TextStyle style;
  const TextLayout layout =
      LayOut("Read <link=https://example.org/terms><#0099ff>the terms</color></link> now", style, {1000, 100},
             kPixelsPerUnit);
  ASSERT_EQ(layout.links.size(), 1u);
  const TextLink& link = layout.links[0];
  EXPECT_EQ(link.address, "https://example.org/terms");
  ASSERT_EQ(layout.glyphs.size(), 15u);
  for (size_t i = 0; i < layout.glyphs.size(); ++i) {
    // "Read" has 4 letters and "the terms" 8, so glyphs 4 to 11 belong to the link and the last
    // three do not.
    const bool isLinked = i >= 4 && i < 12;
    EXPECT_EQ(link.area.Contains(layout.glyphs[i].area.Center()), isLinked) << i;
    EXPECT_EQ(layout.glyphs[i].color == *ParseColor("#0099ff"), isLinked) << i;
  }
  // The rectangle spans the full height of the line, not just the ink of the letters.
  EXPECT_EQ(link.area.min.y, 0);
  EXPECT_NEAR(link.area.max.y, style.size * style.lineSpacing, 1e-3f);

  const TextLayout wrapped =
      LayOut("<link=a>one two</link> three <link=b>four</link>", style,
             {LayOut("three", style, {1000, 100}, 1).extent.x + 1, 1000}, kPixelsPerUnit);
  // The box is barely wider than "three", so "one two" breaks over two lines and link a yields one
  // rectangle for each; link b adds the third.
  ASSERT_EQ(wrapped.links.size(), 3u);
  EXPECT_EQ(wrapped.links[0].address, "a");
  EXPECT_EQ(wrapped.links[1].address, "a");
  EXPECT_GT(wrapped.links[1].area.min.y, wrapped.links[0].area.min.y);
  EXPECT_EQ(wrapped.links[2].address, "b");
}

TEST_F(TextTest, TheAtlasGrowsOnlyWithNewGlyphsAndStartsAGenerationWhenCleared) {
  GlyphAtlas& atlas = TheGlyphAtlas();
  const TextLayout first = LayOut("Crystals", TextStyle{}, {1000, 100}, 3);
  const uint64_t version = atlas.Version();
  const TextLayout again = LayOut("Crystals", TextStyle{}, {1000, 100}, 3);
  EXPECT_EQ(atlas.Version(), version);
  EXPECT_EQ(again.glyphs.front().uv, first.glyphs.front().uv);

  // Sharp at any density: drawn at the pixel size, so the same area in units takes more texels.
  const TextLayout denser = LayOut("Crystals", TextStyle{}, {1000, 100}, 6);
  EXPECT_GT(atlas.Version(), version);
  // Twice the density takes twice the texels, give or take two, while the area in units stays the
  // same to within one pixel at density 3.
  EXPECT_NEAR(denser.glyphs.front().uv.Size().y, 2 * first.glyphs.front().uv.Size().y,
              2.0f / GlyphAtlas::kSize);
  EXPECT_NEAR(denser.glyphs.front().area.Size().y, first.glyphs.front().area.Size().y, 1.0f / 3);

  const uint64_t generation = atlas.Generation();
  atlas.Clear();
  EXPECT_NE(atlas.Generation(), generation);
  // A layout keeps the number of the generation it was made in. Once that differs from the atlas's
  // own, its uv coordinates no longer refer to the present contents and the text has to be laid
  // out again.
  EXPECT_EQ(first.atlasGeneration, generation);
  EXPECT_EQ(LayOut("Crystals", TextStyle{}, {1000, 100}, 3).atlasGeneration, atlas.Generation());
}

TEST_F(TextTest, ALayoutMadeWhileTheAtlasFillsUpRefersToTheNewGeneration) {
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  GlyphAtlas& atlas = TheGlyphAtlas();
  const uint64_t generation = atlas.Generation();
  TextLayout layout;
  // Each new density asks for the 62 characters at another pixel size, until the atlas is full and
  // starts a new generation during a LayOut call. The loop ends right there, so the layout
  // examined below is the very one that caused the change.
  for (float pixelsPerUnit = 10; atlas.Generation() == generation; pixelsPerUnit += 0.5f) {
    layout = LayOut(alphabet, TextStyle{}, {1e5f, 100}, pixelsPerUnit);
  }
  EXPECT_EQ(layout.atlasGeneration, atlas.Generation());
  ASSERT_EQ(layout.glyphs.size(), alphabet.size());
  for (const GlyphQuad& glyph : layout.glyphs) {
    const glm::ivec2 min = glm::round(glyph.uv.min * static_cast<float>(GlyphAtlas::kSize));
    const glm::ivec2 max = glm::round(glyph.uv.max * static_cast<float>(GlyphAtlas::kSize));
    int coverage = 0;
    for (int y = min.y; y < max.y; ++y) {
      for (int x = min.x; x < max.x; ++x) coverage += atlas.Pixels().At(x, y)[3];
    }
    // A glyph placed before the change and not drawn again would point at texels without coverage,
    // so its alpha sum would be 0.
    EXPECT_GT(coverage, 0);
  }

  TextStyle huge;
  // At this size no glyph can be drawn, so the layout has none, and fitting still comes down to
  // its minimum of 13.
  huge.size = 1e30f;
  EXPECT_TRUE(LayOut(alphabet, huge, {100, 100}, 2).glyphs.empty());
  EXPECT_EQ(LayOutToFit(alphabet, huge, {100, 100}, 13, 2).size, 13);
}

/// Where a drawn glyph's ink lies across, in canvas units: the middle of its coverage in the atlas.
float InkMiddle(const GlyphQuad& glyph) {
  const Bitmap& pixels = TheGlyphAtlas().Pixels();
  const glm::ivec2 min = glm::round(glyph.uv.min * static_cast<float>(GlyphAtlas::kSize));
  const glm::ivec2 max = glm::round(glyph.uv.max * static_cast<float>(GlyphAtlas::kSize));
  double weight = 0;
  double sum = 0;
  for (int y = min.y; y < max.y; ++y) {
    for (int x = min.x; x < max.x; ++x) {
      weight += pixels.At(x, y)[3];
      // The 0.5 moves from a texel's edge to its middle: ink in only the second of four columns
      // lies at 1.5 / 4 of the glyph's width. Alpha is the weight, so a glyph without ink would
      // divide 0 by 0; pass only visible glyphs of the atlas's present generation.
      sum += pixels.At(x, y)[3] * (x - min.x + 0.5);
    }
  }
  const float texels = static_cast<float>(max.x - min.x);
  return glyph.area.min.x + static_cast<float>(sum / weight) / texels * glyph.area.Size().x;
}

TEST_F(TextTest, GlyphsSitWhereShapingPutsThemAtEverySizeAndDensity) {
  // The same letter again and again, with and without spaces: the ink of each stands one advance (and a
  // space's) from the one before, whatever the pixel grid does to the size.
  const auto advance = [](char32_t code) {
    // The advance is relative to the font size, hence the multiplication by size where it is used.
    return Fonts().Shape(FontFace::Regular, std::u32string(1, code)).front().advance;
  };
  for (const float pixelsPerUnit : {0.667f, 1.0f, 1.5f, 2.0f, 2.625f, 3.0f}) {
    for (const float size : {13.0f, 14.5f, 17.0f}) {
      TextStyle style;
      style.size = size;
      const TextLayout layout = LayOut("eeeeeeee e e e nnnnnnnn", style, {1e4f, 100}, pixelsPerUnit);
      ASSERT_EQ(layout.glyphs.size(), 19u);
      const float letter = advance('e') * size;
      const float spaced = (advance('e') + advance(' ')) * size;
      float worst = 0;
      // Glyphs 0 to 7 are the unbroken run of e, and 8 to 10 each follow a space, so the expected
      // gap changes at 8.
      for (size_t at = 1; at < 11; ++at) {
        const float gap = InkMiddle(layout.glyphs[at]) - InkMiddle(layout.glyphs[at - 1]);
        worst = std::max(worst, std::abs(gap - (at < 8 ? letter : spaced)));
      }
      // Starts at 12 because glyph 11 is the first n: its distance from the last e would compare
      // the ink of two different shapes.
      for (size_t at = 12; at < 19; ++at) {
        const float gap = InkMiddle(layout.glyphs[at]) - InkMiddle(layout.glyphs[at - 1]);
        worst = std::max(worst, std::abs(gap - advance('n') * size));
      }
      // Under a third of a pixel: what the eye does not see as a gap in a word (a whole pixel it does).
      EXPECT_LE(worst * pixelsPerUnit, 0.3f)
          << "size " << size << " at " << pixelsPerUnit << " pixels a unit";
    }
  }
}

TEST_F(TextTest, AMissingFontNamesTheFile) {
  host.resourceFolder = dataFolder.path;
  // The construction is wrapped in a lambda because the matcher has to run it itself to catch the
  // exception.
  EXPECT_THAT([] { FontLibrary fonts; }, ThrowsMessage<ResourceError>(HasSubstr("fonts/regular.ttf")));
}

}  // namespace
}  // namespace engine
