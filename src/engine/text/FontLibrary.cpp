/*
 * Loads each font file into both HarfBuzz, which turns text into glyph indices and positions, and
 * FreeType, which turns a glyph index into pixels. Shape answers in ems, independent of size,
 * while Rasterise works at one pixel size and returns a bitmap of its own. Both libraries read the
 * same bytes in memory, so a glyph index from one means the same glyph in the other. Rasterise
 * changes state inside the FreeType face although it is const, so calls on one face must not
 * overlap.
 */
#include "engine/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/files/Resources.h"

namespace engine {
namespace {

// Indexed by FontFace, so the order here must match the enum.
constexpr const char* kFiles[] = {"fonts/regular.ttf", "fonts/bold.ttf", "fonts/icons.ttf"};

/// FreeType's handle, shared by the faces and released after them.
FT_Library Library() {
  // This static is completed inside the constructor of the FontLibrary that Fonts() makes, so at
  // exit it is destroyed after that library and its faces. If the start throws, the next call
  // tries again.
  static const auto library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) throw ResourceError("fonts: FreeType could not start");
    return std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>(made, &FT_Done_FreeType);
  }();
  return library.get();
}

/// Plain glyphs: kerning on, every ligature off. Icons keep theirs, which join emoji sequences.
const hb_feature_t kTextFeatures[] = {
    {HB_TAG('k', 'e', 'r', 'n'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('d', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('h', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

// Coverage goes into all four channels, which is white with premultiplied alpha: a half covered
// pixel becomes 128, 128, 128, 128.
Bitmap FromGrey(const FT_Bitmap& source) {
  Bitmap result(static_cast<int>(source.width), static_cast<int>(source.rows));
  for (int y = 0; y < result.height; ++y) {
    // Rows are `pitch` bytes apart, which can be more than the width because of padding.
    const uint8_t* row = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
    for (int x = 0; x < result.width; ++x) {
      uint8_t* pixel = result.At(x, y);
      pixel[0] = pixel[1] = pixel[2] = pixel[3] = row[x];
    }
  }
  return result;
}

// FreeType's BGRA is already premultiplied, so only the order changes: bytes 10, 20, 30, 255
// become 30, 20, 10, 255.
Bitmap FromBgra(const FT_Bitmap& source) {
  Bitmap result(static_cast<int>(source.width), static_cast<int>(source.rows));
  for (int y = 0; y < result.height; ++y) {
    const uint8_t* row = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
    for (int x = 0; x < result.width; ++x) {
      uint8_t* pixel = result.At(x, y);
      pixel[0] = row[4 * x + 2];
      pixel[1] = row[4 * x + 1];
      pixel[2] = row[4 * x + 0];
      pixel[3] = row[4 * x + 3];
    }
  }
  return result;
}

}  // namespace

// One font file opened in both libraries. The destructor's body releases the font and the face
// before the members go, so `bytes` is still there when they close.
struct FontLibrary::Loaded {
  explicit Loaded(const char* name) : file(ResourcePath(name).string()), bytes(ReadResource(name)) {
    if (FT_New_Memory_Face(Library(), reinterpret_cast<const FT_Byte*>(bytes.data()),
                           static_cast<FT_Long>(bytes.size()), 0, &ftFace) != 0) {
      throw ResourceError(file + ": not a font that can be read");
    }
    // Read-only mode makes HarfBuzz use the bytes in place instead of copying them.
    hb_blob_t* blob = hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    // Each object holds a reference to the one it was made from, so dropping ours here and below
    // leaves `font` as the sole owner of the chain.
    hb_blob_destroy(blob);
    unitsPerEm = static_cast<float>(hb_face_get_upem(face));
    font = hb_font_create(face);
    hb_face_destroy(face);
    // With the scale equal to the units per em, positions come out in font units, and dividing by
    // `unitsPerEm` gives ems: 550 of 1000 is 0.55.
    hb_font_set_scale(font, static_cast<int>(unitsPerEm), static_cast<int>(unitsPerEm));
    // Only a colour font made purely of bitmaps counts; one with scalable outlines takes the grey
    // path.
    isColour = FT_HAS_COLOR(ftFace) && !FT_IS_SCALABLE(ftFace);
    if (isColour) {
      if (ftFace->num_fixed_sizes < 1 || FT_Select_Size(ftFace, 0) != 0) {
        throw ResourceError(file + ": the icon font has no bitmaps");
      }
      // `y_ppem` is in 64ths of a pixel.
      strikePixels = static_cast<float>(ftFace->available_sizes[0].y_ppem) / 64.0f;
    }
    hb_font_extents_t extents{};
    hb_font_get_h_extents(font, &extents);
    ascender = static_cast<float>(extents.ascender) / unitsPerEm;
    // HarfBuzz gives the descender as negative below the baseline; -200 of 1000 units becomes 0.2.
    descender = static_cast<float>(-extents.descender) / unitsPerEm;
  }
  Loaded(const Loaded&) = delete;
  Loaded& operator=(const Loaded&) = delete;
  ~Loaded() {
    if (font) hb_font_destroy(font);
    if (ftFace) FT_Done_Face(ftFace);
  }

  std::string file;
  std::string bytes;  // Both libraries read the font from here, so it outlives them.
  FT_Face ftFace = nullptr;
  hb_font_t* font = nullptr;
  float unitsPerEm = 1000;
  float ascender = 0.8f;
  float descender = 0.2f;
  bool isColour = false;
  float strikePixels = 0;
  float setPixels = 0;  // The size FreeType is set to, to skip setting it again.
};

FontLibrary::FontLibrary() {
  for (int i = 0; i < 3; ++i) faces[i] = std::make_unique<Loaded>(kFiles[i]);
}

FontLibrary::~FontLibrary() = default;

bool FontLibrary::Has(FontFace face, char32_t code) const {
  hb_codepoint_t glyph = 0;
  // Glyph 0 is the font's "missing" glyph, so it does not count as having the character.
  return hb_font_get_nominal_glyph(faces[static_cast<int>(face)]->font, code, &glyph) && glyph != 0;
}

std::vector<ShapedGlyph> FontLibrary::Shape(FontFace face, std::u32string_view text) const {
  const Loaded& loaded = *faces[static_cast<int>(face)];
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                      0, static_cast<int>(text.size()));
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  // Fills in only what is still unset, such as the script, so the direction set above stands.
  hb_buffer_guess_segment_properties(buffer);
  // Drops invisible characters such as joiners from the result, so there may be fewer glyphs than
  // code points; `cluster` leads back to the text.
  hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
  const bool isText = face != FontFace::Icons;
  hb_shape(loaded.font, buffer, isText ? kTextFeatures : nullptr, isText ? std::size(kTextFeatures) : 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds a glyph index, not a character. The y offset is negated
    // because HarfBuzz counts upward.
    glyphs[i] = {infos[i].codepoint, infos[i].cluster,
                 static_cast<float>(positions[i].x_advance) / loaded.unitsPerEm,
                 Vec2(static_cast<float>(positions[i].x_offset), -static_cast<float>(positions[i].y_offset)) /
                     loaded.unitsPerEm};
  }
  hb_buffer_destroy(buffer);
  return glyphs;
}

float FontLibrary::Ascender(FontFace face) const { return faces[static_cast<int>(face)]->ascender; }

float FontLibrary::Descender(FontFace face) const { return faces[static_cast<int>(face)]->descender; }

// Each failure returns an empty image instead of throwing, so a caller has to check the bitmap's
// size.
GlyphImage FontLibrary::Rasterise(FontFace face, uint32_t glyph, float pixelSize, float shift) const {
  Loaded& loaded = *faces[static_cast<int>(face)];
  GlyphImage image;
  if (loaded.isColour) {
    if (FT_Load_Glyph(loaded.ftFace, glyph, FT_LOAD_COLOR) != 0) return image;
    const FT_GlyphSlot slot = loaded.ftFace->glyph;
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || slot->bitmap.width == 0) return image;
    // A strike of 128 pixels drawn at 32 gives 0.25, so a bitmap 136 wide becomes 34. The offset
    // takes the same factor, or the icon would leave its place on the baseline.
    const float scale = pixelSize / loaded.strikePixels;
    Bitmap strike = FromBgra(slot->bitmap);
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(strike.width) * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(strike.height) * scale)));
    image.bitmap = (width == strike.width && height == strike.height) ? std::move(strike)
                                                                      : strike.Resized(width, height);
    image.offset = Vec2(static_cast<float>(slot->bitmap_left), -static_cast<float>(slot->bitmap_top)) * scale;
    image.isColour = true;
    return image;
  }
  if (loaded.setPixels != pixelSize) {
    // At 72 dpi a point is a pixel, so 20.5 pixels pass as 1312 64ths; a width of 0 means the same
    // as the height.
    if (FT_Set_Char_Size(loaded.ftFace, 0, static_cast<FT_F26Dot6>(std::lround(pixelSize * 64)), 72, 72) !=
        0) {
      return image;
    }
    // Noted only on success, so that a failed size is set again at the next call.
    loaded.setPixels = pixelSize;
  }
  // Light hinting moves nothing sideways, so the bitmaps agree with the unhinted advances of shaping.
  if (FT_Load_Glyph(loaded.ftFace, glyph, FT_LOAD_TARGET_LIGHT) != 0) return image;
  const FT_GlyphSlot slot = loaded.ftFace->glyph;
  // The outline is moved before rendering, so that coverage is worked out at the shifted place:
  // 0.25 pixels are 16 units.
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE && shift != 0) {
    FT_Outline_Translate(&slot->outline, static_cast<FT_Pos>(std::lround(shift * 64)), 0);
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return image;
  if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return image;
  image.bitmap = FromGrey(slot->bitmap);
  image.offset = Vec2(static_cast<float>(slot->bitmap_left), -static_cast<float>(slot->bitmap_top));
  return image;
}

FontLibrary& Fonts() {
  static FontLibrary library;
  return library;
}

}  // namespace engine
