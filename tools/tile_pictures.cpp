/*
 * Paints the table pieces' pictures from shapes and stroke lists, looked up by file name. Entries
 * holds one ordered table that pairs a name with a function, and both public functions read it, so
 * a picture added there is listed and paintable at once. Nothing is painted until
 * PaintTablePicture finds the name, and each call paints afresh. Tile faces start from BlankFace
 * and add their signs on top; the marker and the stick set up canvases of their own.
 */
#include "tools/tile_pictures.h"

#include <functional>

namespace zeq::tools {
namespace {

// Colours are 0xAARRGGBB; these are all opaque.
constexpr uint32_t kIvory = 0xFFF7F2E4;
constexpr uint32_t kInk = 0xFF1C2333;
constexpr uint32_t kRed = 0xFFC3202A;
constexpr uint32_t kGreen = 0xFF1C7A42;
constexpr uint32_t kBlue = 0xFF22509E;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// Tile faces are drawn on a 90 x 120 field (the face's 3:4) stretched over a square picture.
constexpr int kFacePixels = 128;
// The field is scaled by 128 / 90 across but 128 / 120 down, so a disc is wider than tall in the
// picture and turns round again on a 3:4 face.
constexpr float kFaceW = 90, kFaceH = 120;

// Our own brush-stroke kanji, each a list of strokes on a 16 x 16 grid (y down).
using Glyph = std::vector<std::vector<Point>>;

// Indexed by n - 1, so the order must run from one to nine.
const Glyph kNumerals[9] = {
    {{{2, 8}, {14, 8}}},
    {{{4, 5}, {12, 5}}, {{2, 11}, {14, 11}}},
    {{{4, 3}, {12, 3}}, {{5, 8}, {11, 8}}, {{2, 13}, {14, 13}}},
    {{{3, 3}, {3, 13}},
     {{3, 3}, {13, 3}, {13, 13}},
     {{3, 13}, {13, 13}},
     {{7, 3}, {7, 8}, {5, 10}},
     {{9, 3}, {9, 9}, {11, 10}}},
    {{{3, 2}, {13, 2}}, {{7, 2}, {5, 13}}, {{4, 7}, {11, 7}, {10, 13}}, {{2, 13}, {14, 13}}},
    {{{8, 1}, {9, 3}}, {{2, 5}, {14, 5}}, {{6, 8}, {3, 13}}, {{10, 8}, {13, 13}}},
    {{{2, 7}, {14, 5}}, {{7, 2}, {7, 12}, {9, 13}, {14, 13}, {14, 11}}},
    {{{6, 3}, {6, 8}, {2, 13}}, {{10, 3}, {10, 8}, {14, 13}}},
    {{{2, 6}, {10, 6}, {10, 12}, {12, 13}, {14, 12}, {14, 10}}, {{7, 2}, {7, 7}, {3, 13}}},
};
// Drawn below the numeral on all nine faces of the Characters suit.
const Glyph kMan = {{{2, 3}, {14, 3}},
                    {{5, 1}, {5, 5}},
                    {{11, 1}, {11, 5}},
                    {{4, 6}, {12, 6}, {12, 10}, {4, 10}, {4, 6}},
                    {{8, 6}, {8, 10}},
                    {{4, 8}, {12, 8}},
                    {{3, 15}, {3, 12}, {13, 12}, {13, 15}, {12, 15}},
                    {{8, 10}, {8, 14}},
                    {{6, 14}, {10, 13}}};
// Entries and MarkerFace pick from this by index, so the order is tied to the file names.
const Glyph kWinds[4] = {
    // East, South, West, North
    {{{2, 4}, {14, 4}},
     {{8, 1}, {8, 15}},
     {{4, 6}, {12, 6}, {12, 11}, {4, 11}, {4, 6}},
     {{4, 8.5f}, {12, 8.5f}},
     {{8, 11}, {3, 15}},
     {{8, 11}, {13, 15}}},
    {{{2, 3}, {14, 3}},
     {{8, 1}, {8, 6}},
     {{3, 15}, {3, 6}, {13, 6}, {13, 14}, {12, 15}},
     {{6, 8}, {7, 9}},
     {{10, 8}, {9, 9}},
     {{5, 10}, {11, 10}},
     {{5, 12.5f}, {11, 12.5f}},
     {{8, 10}, {8, 15}}},
    {{{2, 2}, {14, 2}},
     {{3, 15}, {3, 6}, {13, 6}, {13, 15}},
     {{3, 14}, {13, 14}},
     {{6, 2}, {6, 7}, {5, 10}},
     {{10, 2}, {10, 10}, {11, 11}}},
    {{{6, 2}, {6, 14}},
     {{2, 7}, {6, 7}},
     {{2, 13}, {6, 11}},
     {{10, 2}, {10, 13}, {11, 14}, {14, 14}, {14, 12}},
     {{10, 8}, {14, 6}}},
};
const Glyph kHatsu = {
    {{2, 2}, {7, 2}, {5, 5}, {2, 7}},
    {{4, 4}, {7, 6}},
    {{9, 2}, {9, 5}, {14, 7}},
    {{11, 1}, {13, 3}},
    {{3, 8}, {13, 8}},
    {{2, 9.5f}, {7, 9.5f}, {7, 11.5f}, {3, 11.5f}, {3, 13.5f}, {7, 13.5f}, {7, 15}, {5, 15}},
    {{10, 9.5f}, {10, 11}, {13, 11}, {13, 9.5f}},
    {{9, 12.5f}, {14, 12.5f}, {9, 15}},
    {{10, 13}, {14, 15}}};
// The first stroke ends on its starting point, which closes the box.
const Glyph kChun = {{{3, 5}, {13, 5}, {13, 11}, {3, 11}, {3, 5}}, {{8, 1}, {8, 15}}};

// A glyph in the box with top-left `at` and side `size`.
void DrawGlyph(Painter& p, const Glyph& glyph, Point at, float size, uint32_t colour) {
  // Grid units become field units. At size 52 a unit is 3.25, so grid point (2, 8) of a glyph
  // placed at (19, 8) lands on (25.5, 34). The stroke width scales along with it.
  float unit = size / 16;
  for (const auto& stroke : glyph) {
    std::vector<Point> points;
    for (Point q : stroke) points.push_back({at.x + q.x * unit, at.y + q.y * unit});
    p.Stroke(points, unit * 1.7f, colour);
  }
}

// The common ground of the tile faces: ivory with a thin rim set 2 units in from the edge. It must
// come first, as later shapes are painted over it.
Painter BlankFace() {
  Painter p(kFacePixels, kFacePixels, kFaceW, kFaceH, kIvory);
  p.StrokeRoundBox({2, 2}, {kFaceW - 2, kFaceH - 2}, 8, 1.5f, 0xFFDCD3BC);
  return p;
}

// Painted from the outside in, each step covering the middle of the one before. For r = 30 the
// white reaches 21.6, the ring runs from 12.6 to 17.4 and the centre dot is 6.
void DrawCoin(Painter& p, Point c, float r, uint32_t colour) {
  p.FillDisc(c, r, colour);
  p.FillDisc(c, r * 0.72f, kWhite);
  p.FillRing(c, r * 0.42f, r * 0.58f, colour);
  p.FillDisc(c, r * 0.2f, colour);
}

// Expects n from 1 to 9, since n also indexes the radius table. With red set, every coin is red
// whatever its own colour.
Painter Circles(int n, bool red) {
  Painter p = BlankFace();
  struct Coin {
    float x, y;
    uint32_t colour;
  };
  const float l = 26, m = 45, r = 64;  // columns
  std::vector<Coin> coins;
  switch (n) {
    case 1: coins = {{m, 60, kRed}}; break;
    case 2: coins = {{m, 32, kGreen}, {m, 88, kBlue}}; break;
    case 3: coins = {{l, 26, kBlue}, {m, 60, kRed}, {r, 94, kGreen}}; break;
    case 4: coins = {{l, 36, kBlue}, {r, 36, kGreen}, {l, 84, kGreen}, {r, 84, kBlue}}; break;
    case 5: coins = {{l, 28, kBlue}, {r, 28, kGreen}, {m, 60, kRed}, {l, 92, kGreen}, {r, 92, kBlue}}; break;
    case 6:
      coins = {{l, 24, kGreen}, {r, 24, kGreen}, {l, 62, kRed}, {r, 62, kRed}, {l, 96, kRed}, {r, 96, kRed}};
      break;
    case 7:
      coins = {{22, 18, kGreen}, {m, 30, kGreen}, {68, 42, kGreen}, {l, 72, kRed},
               {r, 72, kRed},    {l, 100, kRed},  {r, 100, kRed}};
      break;
    case 8:
      // Four rows of two, at y 18, 46, 74 and 102.
      for (int row = 0; row < 4; ++row)
        coins.push_back({l, 18 + row * 28.0f, kBlue}), coins.push_back({r, 18 + row * 28.0f, kBlue});
      break;
    default:
      // Nine: three rows at y 24, 60 and 96, one colour to a row, with columns 19 apart to match
      // l, m and r.
      for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
          coins.push_back({l + col * 19.0f, 24 + row * 36.0f, row == 0 ? kBlue : row == 1 ? kRed : kGreen});
      }
  }
  // Slot 0 is a filler that lets n index directly. Coins shrink as their number grows, from 30 for
  // one to 10 for nine.
  const float radius[10] = {0, 30, 20, 16, 15, 13, 12, 11, 11, 10};
  for (const Coin& c : coins) DrawCoin(p, {c.x, c.y}, radius[n], red ? kRed : c.colour);
  return p;
}

// A stick is 12 wide and 32 high, centred on c. The light core is laid on the body first, and the
// three bands then cross it at the top, middle and bottom.
void DrawStick(Painter& p, Point c, uint32_t colour) {
  const float w = 6, h = 16;
  p.FillRoundBox({c.x - w, c.y - h}, {c.x + w, c.y + h}, 3, colour);
  p.Stroke({{c.x, c.y - h + 3}, {c.x, c.y + h - 3}}, 1.2f, kIvory);
  for (float y : {c.y - h + 1.5f, c.y, c.y + h - 1.5f})
    p.Stroke({{c.x - w + 0.5f, y}, {c.x + w - 0.5f, y}}, 1.8f, colour);
}

// Expects n from 1 to 9. One is a picture of its own and returns early, so red has no effect on
// it.
Painter Bamboo(int n, bool red) {
  Painter p = BlankFace();
  if (n == 1) {
    // A small bird on a branch.
    p.Stroke({{18, 98}, {72, 84}}, 4, 0xFF7A4A22);
    p.FillEllipse({46, 62}, 18, 24, kGreen);
    p.FillPolygon({{38, 80}, {20, 108}, {34, 110}, {48, 84}}, kBlue);
    p.FillPolygon({{50, 82}, {56, 110}, {68, 104}, {56, 80}}, kGreen);
    p.FillDisc({50, 32}, 12, kRed);
    p.FillPolygon({{60, 28}, {74, 32}, {60, 36}}, 0xFFE0A020);
    p.FillDisc({53, 29}, 2.5f, kInk);
    return p;
  }
  const float l = 22, m = 45, r = 68;
  struct Spot {
    float x, y;
    bool accent;
  };
  std::vector<Spot> spots;
  // Adds one stick for each x, all at the same height; accent marks sticks that are red even on
  // the ordinary tile.
  auto row = [&](std::initializer_list<float> xs, float y, bool accent = false) {
    for (float x : xs) spots.push_back({x, y, accent});
  };
  switch (n) {
    case 2: row({m}, 34), row({m}, 86); break;
    case 3: row({m}, 34), row({l + 8, r - 8}, 86); break;
    // The inset of 8 puts the pairs at x 30 and 60, closer together than the outer columns at 22
    // and 68.
    case 4: row({l + 8, r - 8}, 34), row({l + 8, r - 8}, 86); break;
    case 5: row({l, r}, 30), row({m}, 60, true), row({l, r}, 90); break;
    case 6: row({l, m, r}, 34), row({l, m, r}, 86); break;
    case 7: row({m}, 20, true), row({l, m, r}, 56), row({l, m, r}, 96); break;
    // Four sticks abreast do not fit the three columns, so they have their own x values, about 21
    // apart for sticks 12 wide.
    case 8: row({14, 34.5f, 55.5f, 76}, 34), row({14, 34.5f, 55.5f, 76}, 86); break;
    default:
      // Sticks reach 16 up and down from their centre, so the rows cover 6 to 38, 44 to 76 and 82
      // to 114, clear of each other and within the rim.
      row({l, r}, 22), row({m}, 22, true), row({l, r}, 60), row({m}, 60, true), row({l, r}, 98),
          row({m}, 98, true);
  }
  for (const Spot& s : spots) DrawStick(p, {s.x, s.y}, red || s.accent ? kRed : kGreen);
  return p;
}

// Both glyphs are centred on x = 45: the numeral fills 19 to 71 and the sign below it 17 to 73.
// The numeral ends at y 60, where the sign begins. Only the numeral changes for the red five.
Painter Characters(int n, bool red) {
  Painter p = BlankFace();
  DrawGlyph(p, kNumerals[n - 1], {19, 8}, 52, red ? kRed : kInk);
  DrawGlyph(p, kMan, {17, 60}, 56, kRed);
  return p;
}

// A null glyph leaves the face blank. The 72-unit box from (9, 24) is centred on the field's
// middle, (45, 60).
Painter Honour(const Glyph* glyph, uint32_t colour) {
  Painter p = BlankFace();
  if (glyph) DrawGlyph(p, *glyph, {9, 24}, 72, colour);
  return p;
}

Painter WhiteDragon(bool marked) {
  Painter p = BlankFace();
  // The frame alone is the plain white tile; the red dot tells the marked one apart.
  p.StrokeRoundBox({16, 18}, {kFaceW - 16, kFaceH - 18}, 4, 4, kBlue);
  if (marked) p.FillDisc({kFaceW / 2, kFaceH / 2}, 9, kRed);
  return p;
}

// The starting-dealer marker's face: 2:1, the wind in a frame.
Painter MarkerFace(int wind) {
  // Pixels and field are both 2:1, so nothing is stretched here. The 44-unit glyph is centred on
  // (60, 30).
  Painter p(128, 64, 120, 60, 0xFFF3E9CF);
  p.StrokeRoundBox({3, 3}, {117, 57}, 6, 3, kRed);
  DrawGlyph(p, kWinds[wind], {38, 8}, 44, kRed);
  return p;
}

// The riichi stick: white with one red dot, as a thousand-point stick.
Painter StickFace() {
  // The field is 12.5:1 but the picture 8:1, so the dot is about 5 pixels in radius across and 8
  // down, and looks round on a stick of the field's proportions.
  Painter p(256, 32, 250, 20, 0xFFFAFAF6);
  p.FillDisc({125, 10}, 5, kRed);
  return p;
}

// Holds the recipe rather than the picture, so building the table costs no painting.
struct Entry {
  std::string name;
  std::function<Painter()> paint;
};

// Built once, on first use, and unchanged afterwards. It has 43 entries, and their order is the
// order TablePictureNames reports.
const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> list;
    for (int w = 0; w < 4; ++w) {
      // w is captured by value because the lambda runs long after the loop has ended.
      list.push_back({"mjtx020" + std::to_string(w + 1) + ".png", [w] { return Honour(&kWinds[w], kInk); }});
    }
    list.push_back({"mjtx0205.png", [] { return WhiteDragon(false); }});
    list.push_back({"mjtx0205b.png", [] { return WhiteDragon(true); }});
    list.push_back({"mjtx0206.png", [] { return Honour(&kHatsu, kGreen); }});
    list.push_back({"mjtx0207.png", [] { return Honour(&kChun, kRed); }});
    // The position sets the digit in the name: Characters get 030n, Circles 040n and Bamboo 050n.
    // Reordering this would put the wrong suit under each name.
    Painter (*const suits[3])(int, bool) = {Characters, Circles, Bamboo};
    for (int s = 0; s < 3; ++s) {
      std::string prefix = "mjtx0" + std::to_string(s + 3) + "0";
      auto paint = suits[s];
      for (int n = 1; n <= 9; ++n)
        list.push_back({prefix + std::to_string(n) + ".png", [paint, n] { return paint(n, false); }});
      // The red five sits beside the plain one, as in mjtx0305b.png.
      list.push_back({prefix + "5b.png", [paint] { return paint(5, true); }});
    }
    const int markerWinds[4] = {0, 1, 3, 2};  // 0005 East, 0006 South, 0007 North, 0008 West
    for (int i = 0; i < 4; ++i) {
      int wind = markerWinds[i];
      list.push_back({"mjtx000" + std::to_string(i + 5) + ".png", [wind] { return MarkerFace(wind); }});
    }
    list.push_back({"mjtx0108.png", [] { return StickFace(); }});
    return list;
  }();
  return entries;
}

}  // namespace

// Copied from the table once, so the reference stays valid and the order matches.
const std::vector<std::string>& TablePictureNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const Entry& e : Entries()) list.push_back(e.name);
    return list;
  }();
  return names;
}

std::optional<Painter> PaintTablePicture(const std::string& name) {
  // The match is exact, extension included. The list is short enough for a plain search.
  for (const Entry& e : Entries()) {
    if (e.name == name) return e.paint();
  }
  return std::nullopt;
}

}  // namespace zeq::tools
