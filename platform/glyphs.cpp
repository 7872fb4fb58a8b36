#include "platform/glyphs.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>

namespace zeq::platform {
namespace {

struct FontFile {
  std::string path;
  int index = 0;
  std::string family;
  bool embolden = false;
};

std::string PatternString(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  return FcPatternGetString(pattern, object, 0, &value) == FcResultMatch && value != nullptr
             ? reinterpret_cast<const char*>(value)
             : std::string();
}

bool CoversJapanese(FcPattern* font) {
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch || chars == nullptr) return false;
  // Kana, a common kanji and a full-width mark: a font without them cannot set the game's text.
  for (const FcChar32 c : {0x3042u, 0x30A2u, 0x6F22u, 0x3001u}) {
    if (!FcCharSetHasChar(chars, c)) return false;
  }
  return true;
}

// fontconfig has no alias for the game's face on an ordinary system, so the request carries
// the Japanese language as well: the family decides where it is installed, and otherwise the
// best font for Japanese wins. A Latin-only font is never taken, even when it scores first.
std::optional<FontFile> MatchFontFile(const std::string& face, bool bold) {
  // fontconfig's configuration is freed at exit, so leak checkers see a clean process.
  static const bool initialised = [] {
    if (!FcInit()) return false;
    std::atexit(FcFini);
    return true;
  }();
  if (!initialised) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
  FcLangSet* langs = FcLangSetCreate();
  FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("ja"));
  FcPatternAddLangSet(pattern, FC_LANG, langs);
  FcLangSetDestroy(langs);
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);

  std::optional<FontFile> found;
  FcResult result = FcResultNoMatch;
  FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
  for (int i = 0; sorted != nullptr && i < sorted->nfont && !found; ++i) {
    FcPattern* font = FcFontRenderPrepare(nullptr, pattern, sorted->fonts[i]);
    if (font == nullptr) continue;
    FcBool scalable = FcFalse;
    FcPatternGetBool(font, FC_SCALABLE, 0, &scalable);
    const std::string path = PatternString(font, FC_FILE);
    if (scalable && !path.empty() && CoversJapanese(font)) {
      FontFile file;
      file.path = path;
      FcPatternGetInteger(font, FC_INDEX, 0, &file.index);
      file.family = PatternString(font, FC_FAMILY);
      // The prepared pattern reports the asked weight; the file's own weight is in the set.
      int weight = FC_WEIGHT_REGULAR;
      FcPatternGetInteger(sorted->fonts[i], FC_WEIGHT, 0, &weight);
      file.embolden = bold && weight < FC_WEIGHT_DEMIBOLD;
      found = std::move(file);
    }
    FcPatternDestroy(font);
  }
  if (sorted != nullptr) FcFontSetDestroy(sorted);
  FcPatternDestroy(pattern);
  return found;
}

// Never destroyed: fonts kept in static caches close their faces at exit, after any static
// mutex made later than those caches would be gone.
std::mutex& LibraryMutex() {
  static auto* mutex = new std::mutex;
  return *mutex;
}

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    return FT_Init_FreeType(&lib) == 0 ? lib : nullptr;
  }();
  return library;
}

// Matching walks every installed font; the answer for a face never changes during a run.
std::optional<FontFile> CachedFontFile(std::string_view face, bool bold) {
  static std::map<std::pair<std::string, bool>, std::optional<FontFile>> cache;
  const std::pair<std::string, bool> key(face, bold);
  if (const auto it = cache.find(key); it != cache.end()) return it->second;
  return cache[key] = MatchFontFile(key.first, bold);
}

int RoundPixels(FT_Pos value26_6) { return static_cast<int>((value26_6 + 32) >> 6); }

}  // namespace

struct Font::Face {
  FT_Face handle = nullptr;
  ~Face() {
    if (handle != nullptr) {
      const std::lock_guard lock(LibraryMutex());
      FT_Done_Face(handle);
    }
  }
};

std::unique_ptr<Font> Font::Open(std::string_view face, int cellHeight, bool bold) {
  if (cellHeight <= 0 || cellHeight > 4096) return nullptr;
  const std::lock_guard lock(LibraryMutex());
  if (Library() == nullptr) return nullptr;
  const std::optional<FontFile> file = CachedFontFile(face, bold);
  if (!file) return nullptr;
  auto ftFace = std::make_unique<Face>();
  if (FT_New_Face(Library(), file->path.c_str(), file->index, &ftFace->handle) != 0) {
    ftFace->handle = nullptr;
    return nullptr;
  }
  FT_Face f = ftFace->handle;

  // The cell is the face's Windows ascent plus descent where it has them (that is what a
  // cell height selects), else its typographic extent, else its em.
  int cellAscent = f->ascender;
  int cellDescent = -f->descender;
  if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
      os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    cellAscent = os2->usWinAscent;
    cellDescent = os2->usWinDescent;
  }
  if (cellAscent + cellDescent <= 0) {
    cellAscent = f->units_per_EM;
    cellDescent = 0;
  }
  const int cellUnits = cellAscent + cellDescent;
  // Whole pixels per em keep the hinted advances of a fixed-pitch face exactly half and full.
  const int ppem = std::max(
      1, static_cast<int>(std::lround(static_cast<double>(cellHeight) * f->units_per_EM / cellUnits)));
  if (FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(ppem)) != 0) return nullptr;

  std::unique_ptr<Font> font(new Font(std::move(ftFace), file->family, file->embolden));
  FontMetrics& m = font->metrics_;
  m.height = cellHeight;
  m.ascent = std::clamp(
      static_cast<int>(std::lround(static_cast<double>(cellHeight) * cellAscent / cellUnits)), 0, cellHeight);
  m.descent = cellHeight - m.ascent;
  Glyph blank;
  m.halfWidth = font->Render(U' ', &blank) ? blank.advance : (ppem + 1) / 2;
  m.fullWidth = font->Render(U'\u3000', &blank) ? blank.advance : ppem;
  return font;
}

std::unique_ptr<Font> Font::Blank(int cellHeight) {
  std::unique_ptr<Font> font(new Font(std::make_unique<Face>(), std::string(), false));
  FontMetrics& m = font->metrics_;
  m.height = std::max(cellHeight, 0);
  m.ascent = m.height * 7 / 8;
  m.descent = m.height - m.ascent;
  m.halfWidth = (m.height + 1) / 2;
  m.fullWidth = m.height;
  return font;
}

Font::Font(std::unique_ptr<Face> face, std::string family, bool embolden)
    : face_(std::move(face)), family_(std::move(family)), embolden_(embolden) {}

Font::~Font() = default;

const Glyph* Font::FindGlyph(char32_t codePoint) {
  if (const auto it = glyphs_.find(codePoint); it != glyphs_.end()) return it->second.get();
  auto glyph = std::make_unique<Glyph>();
  if (!Render(codePoint, glyph.get())) glyph.reset();
  return (glyphs_[codePoint] = std::move(glyph)).get();
}

bool Font::Render(char32_t codePoint, Glyph* out) const {
  FT_Face f = face_->handle;
  if (f == nullptr) return false;
  const FT_UInt index = FT_Get_Char_Index(f, codePoint);
  if (index == 0) return false;
  // Outlines only: embedded bitmaps could not be thickened for the bold weight.
  if (FT_Load_Glyph(f, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != 0) return false;
  FT_GlyphSlot slot = f->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
  FT_Pos advance26_6 = slot->advance.x;
  if (embolden_) {
    // Synthetic bold widens the strokes sideways by a 24th of the em and the advance with
    // them; the height stays, so the ink never leaves the cell.
    const FT_Pos strength = FT_MulFix(f->units_per_EM, f->size->metrics.y_scale) / 24;
    FT_Outline_EmboldenXY(&slot->outline, strength, 0);
    advance26_6 += strength;
  }
  const int advance = RoundPixels(advance26_6);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;

  const FT_Bitmap& bitmap = slot->bitmap;
  *out = Glyph{};
  out->advance = advance;
  if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.buffer == nullptr) return true;
  out->blackBoxWidth = static_cast<int>(bitmap.width);
  out->blackBoxHeight = static_cast<int>(bitmap.rows);
  out->originX = slot->bitmap_left;
  out->originY = slot->bitmap_top;
  out->pitch = (out->blackBoxWidth + 3) & ~3;
  out->levels.assign(static_cast<size_t>(out->pitch) * out->blackBoxHeight, 0);
  const int grays = std::max(2, static_cast<int>(bitmap.num_grays));
  // A negative pitch means the rows lie bottom-up in memory; `top` is the upper row either way.
  const unsigned char* top = bitmap.pitch >= 0
                                 ? bitmap.buffer
                                 : bitmap.buffer - static_cast<ptrdiff_t>(bitmap.rows - 1) * bitmap.pitch;
  for (int y = 0; y < out->blackBoxHeight; ++y) {
    const unsigned char* row = top + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    uint8_t* dst = out->levels.data() + static_cast<size_t>(y) * out->pitch;
    for (int x = 0; x < out->blackBoxWidth; ++x) {
      dst[x] = static_cast<uint8_t>((row[x] * kGlyphFullCoverage + (grays - 1) / 2) / (grays - 1));
    }
  }
  return true;
}

}  // namespace zeq::platform
