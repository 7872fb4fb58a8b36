#include "tools/demo_animations.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/image.h"
#include "tools/pa8_writer.h"

namespace zeq::tools {
namespace {

struct Point {
  double x;
  double y;
};

constexpr int kSheetWidth = 256;
constexpr int kSheetHeight = 128;
constexpr int kSupersample = 4;

// Coverage-weighted painting: every shape is sampled kSupersample^2 times per pixel and laid
// over what is there, so the edges come out smooth.
template <typename Inside>
void Paint(platform::Image& image, const Pa8Rect& area, uint32_t rgb, Inside inside) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSupersample; ++sy) {
        for (int sx = 0; sx < kSupersample; ++sx) {
          const double px = x - area.left + (sx + 0.5) / kSupersample;
          const double py = y - area.top + (sy + 0.5) / kSupersample;
          if (inside(px, py)) ++hits;
        }
      }
      if (hits == 0) continue;
      const double a = static_cast<double>(hits) / (kSupersample * kSupersample);
      uint32_t& pixel = image.At(x, y);
      const double below = ((pixel >> 24) & 0xFF) / 255.0;
      const double outA = a + below * (1 - a);
      auto channel = [&](int shift) {
        const double top = ((rgb >> shift) & 0xFF) * a;
        const double under = ((pixel >> shift) & 0xFF) * below * (1 - a);
        return static_cast<uint32_t>(std::lround((top + under) / outA)) << shift;
      };
      pixel = static_cast<uint32_t>(std::lround(outA * 255)) << 24 | channel(16) | channel(8) | channel(0);
    }
  }
}

bool InPolygon(const std::vector<Point>& polygon, double x, double y) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point& a = polygon[i];
    const Point& b = polygon[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// Distance from (x, y) to the segment a-b.
double SegmentDistance(Point a, Point b, double x, double y) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

void PaintPolygon(platform::Image& image, const Pa8Rect& area, uint32_t rgb, std::vector<Point> polygon) {
  Paint(image, area, rgb, [&](double x, double y) { return InPolygon(polygon, x, y); });
}

void PaintArrow(platform::Image& image) {
  // The tip at (1, 1): the pointer's hot spot sits on the sheet's corner of the cel.
  const std::vector<Point> outline = {{1, 1}, {1, 25}, {7, 19.5}, {11.5, 29}, {16, 27}, {11.5, 18}, {19, 18}};
  PaintPolygon(image, kSheetArrow, 0x202020, outline);
  const std::vector<Point> fill = {{2.6, 4.6},   {2.6, 21.3}, {7.4, 16.9}, {12.2, 26.8},
                                   {13.8, 26.1}, {9.1, 16.5}, {15.2, 16.5}};
  PaintPolygon(image, kSheetArrow, 0xFFFFFF, fill);
}

bool InRoundedRect(double x, double y, double left, double top, double right, double bottom, double radius) {
  const double cx = std::clamp(x, left + radius, right - radius);
  const double cy = std::clamp(y, top + radius, bottom - radius);
  return x >= left && x < right && y >= top && y < bottom && std::hypot(x - cx, y - cy) <= radius;
}

void PaintMouse(platform::Image& image, const Pa8Rect& area, bool lit) {
  Paint(image, area, 0x303840, [](double x, double y) { return InRoundedRect(x, y, 4, 2, 28, 46, 11); });
  Paint(image, area, 0xE8ECF0,
        [](double x, double y) { return InRoundedRect(x, y, 5.5, 3.5, 26.5, 44.5, 9.5); });
  Paint(image, area, lit ? 0xFF5030 : 0xB8C0C8, [](double x, double y) {
    return x < 15.2 && y < 17 && InRoundedRect(x, y, 5.5, 3.5, 26.5, 44.5, 9.5);
  });
  Paint(image, area, 0x303840, [](double x, double y) {
    return ((x >= 15.2 && x < 16.8 && y < 17) || (y >= 17 && y < 18.4)) &&
           InRoundedRect(x, y, 5.5, 3.5, 26.5, 44.5, 9.5);
  });
}

// Seven thick segments with rounded ends: 0 top, 1 upper right, 2 lower right, 3 bottom,
// 4 lower left, 5 upper left, 6 middle.
void PaintDigit(platform::Image& image, const Pa8Rect& area, int digit) {
  static const int kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  const Point ends[7][2] = {{{10, 8}, {38, 8}},   {{40, 10}, {40, 38}}, {{40, 42}, {40, 70}},
                            {{10, 72}, {38, 72}}, {{8, 42}, {8, 70}},   {{8, 10}, {8, 38}},
                            {{10, 40}, {38, 40}}};
  const int mask = kSegments[digit];
  for (int pass = 0; pass < 2; ++pass) {
    const double width = pass == 0 ? 7.5 : 5.0;
    Paint(image, area, pass == 0 ? 0x402000 : 0xFFD040, [&](double x, double y) {
      for (int s = 0; s < 7; ++s) {
        if ((mask >> s & 1) != 0 && SegmentDistance(ends[s][0], ends[s][1], x, y) < width) return true;
      }
      return false;
    });
  }
}

Pa8Cel Cel(const Pa8Rect& source, int left, int top, uint8_t alpha = 100, uint16_t angle = 0,
           float scale = 1.0f) {
  Pa8Cel cel;
  cel.texture = kAnimationSheet;
  cel.source = source;
  cel.destination = {left, top, left + (source.right - source.left), top + (source.bottom - source.top)};
  cel.alphaPercent = alpha;
  cel.angle = angle;
  cel.scale = scale;
  return cel;
}

Pa8File WithSheet(std::vector<Pa8Frame> frames) {
  Pa8File file;
  file.images = {kAnimationSheet};
  file.frames = std::move(frames);
  return file;
}

double Wave(int frame, int period) { return std::sin(2 * std::numbers::pi * frame / period); }

uint8_t Percent(double value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 100L)); }

// The cursors' origin is 10 pixels up and left of the screen centre, so a cel at (-10, -10)
// has its top-left corner on the pointer; the sheet's arrow has its tip there too (one pixel
// in).
constexpr int kPointerLeft = -11;
constexpr int kPointerTop = -11;

}  // namespace

Bytes MakeAnimationSheet() {
  platform::Image sheet(kSheetWidth, kSheetHeight, 0);
  PaintArrow(sheet);
  PaintPolygon(sheet, kSheetTriangle, 0x202020, {{0, 2}, {16, 2}, {8, 15}});
  PaintPolygon(sheet, kSheetTriangle, 0xFFE070, {{2.5, 3.5}, {13.5, 3.5}, {8, 12.4}});
  Paint(sheet, kSheetSpark, 0xFFFFFF, [](double x, double y) {
    const double dx = std::abs(x - 8);
    const double dy = std::abs(y - 8);
    return dx * dy < 2.2 && dx + dy < 8;
  });
  PaintMouse(sheet, kSheetMouse, false);
  PaintMouse(sheet, kSheetMouseLit, true);
  Paint(sheet, kSheetRing, 0xFFFFFF, [](double x, double y) {
    const double r = std::hypot(x - 16, y - 16);
    return r > 12.5 && r < 15.5;
  });
  for (int i = 0; i < 3; ++i) PaintDigit(sheet, kSheetDigits[i], 3 - i);
  return platform::EncodePng(sheet);
}

Pa8File MakePointerCursor() {
  // The arrow stands still; a small spark runs along its edge now and then.
  std::vector<Pa8Frame> frames(kCursorFrames);
  for (int f = 0; f < kCursorFrames; ++f) {
    frames[f].cels[0] = Cel(kSheetArrow, kPointerLeft, kPointerTop);
    const int sparkFrame = f % 90;
    if (sparkFrame < 18) {
      const double t = sparkFrame / 17.0;
      const int x = kPointerLeft + 1 + static_cast<int>(std::lround(t * 9)) - 8;
      const int y = kPointerTop + 1 + static_cast<int>(std::lround(t * 22)) - 8;
      frames[f].cels[1] = Cel(kSheetSpark, x, y, Percent(100 * std::sin(std::numbers::pi * t)),
                              static_cast<uint16_t>(sparkFrame * 10), 0.6f + 0.4f * static_cast<float>(t));
    }
  }
  return WithSheet(std::move(frames));
}

Pa8File MakeClickToContinueCursor() {
  // The arrow with a triangle bobbing below its right and a ring that widens from the tip.
  std::vector<Pa8Frame> frames(kCursorFrames);
  for (int f = 0; f < kCursorFrames; ++f) {
    frames[f].cels[0] = Cel(kSheetArrow, kPointerLeft, kPointerTop);
    const int bob = static_cast<int>(std::lround(3 * Wave(f, 30)));
    frames[f].cels[1] = Cel(kSheetTriangle, kPointerLeft + 18, kPointerTop + 26 + bob);
    const int ringFrame = f % 45;
    const double t = ringFrame / 44.0;
    frames[f].cels[2] = Cel(kSheetRing, kPointerLeft + 1 - 16, kPointerTop + 1 - 16, Percent(70 * (1 - t)), 0,
                            0.3f + 0.9f * static_cast<float>(t));
  }
  return WithSheet(std::move(frames));
}

Pa8File MakeClickPrompt(bool topBand) {
  // A triangle at the band's lower right, bobbing. The top band's prompt is drawn 470 pixels
  // higher by the message window, so both files place it at the same spot.
  constexpr int kFrames = 30;
  std::vector<Pa8Frame> frames(kFrames);
  for (int f = 0; f < kFrames; ++f) {
    const int bob = static_cast<int>(std::lround(4 * Wave(f, kFrames)));
    frames[f].cels[0] = Cel(kSheetTriangle, 352, 248 + bob, Percent(topBand ? 85 : 100));
  }
  return WithSheet(std::move(frames));
}

Pa8File MakeChargePrompt() {
  // A mouse whose left button flashes, as fast as the player should click, with a ring
  // spreading from that button.
  constexpr int kFrames = 24;
  std::vector<Pa8Frame> frames(kFrames);
  for (int f = 0; f < kFrames; ++f) {
    const bool lit = f % 6 < 3;
    frames[f].cels[0] = Cel(lit ? kSheetMouseLit : kSheetMouse, -16, 120);
    const double t = (f % 12) / 11.0;
    frames[f].cels[1] =
        Cel(kSheetRing, -22, 114, Percent(80 * (1 - t)), 0, 0.6f + 0.8f * static_cast<float>(t));
  }
  return WithSheet(std::move(frames));
}

Pa8File MakeCountdown() {
  // 3, 2, 1: each digit for 30 frames, shrinking into place and fading at its end.
  constexpr int kFramesPerDigit = 30;
  std::vector<Pa8Frame> frames(3 * kFramesPerDigit);
  for (int d = 0; d < 3; ++d) {
    for (int f = 0; f < kFramesPerDigit; ++f) {
      const double t = f / static_cast<double>(kFramesPerDigit - 1);
      const float scale = static_cast<float>(1.0 + 0.8 * std::max(0.0, 1 - 4 * t));
      const double alpha = t < 0.75 ? 100 : 100 * (1 - t) / 0.25;
      frames[d * kFramesPerDigit + f].cels[0] = Cel(kSheetDigits[d], -24, -40, Percent(alpha), 0, scale);
    }
  }
  return WithSheet(std::move(frames));
}

void AddDemoAnimations(DemoDataSet& data) {
  data.AddToArchive(DemoArchive::kBase, kAnimationSheet, MakeAnimationSheet());
  data.AddToArchive(DemoArchive::kBase, "zeq_cursor01.pa8", WritePa8(MakePointerCursor()));
  data.AddToArchive(DemoArchive::kBase, "zeq_cursor02.pa8", WritePa8(MakeClickToContinueCursor()));
  data.AddToArchive(DemoArchive::kBase, "zeq_hitanykey_d.pa8", WritePa8(MakeClickPrompt(false)));
  data.AddToArchive(DemoArchive::kBase, "zeq_hitanykey_u.pa8", WritePa8(MakeClickPrompt(true)));
  data.AddToArchive(DemoArchive::kBase, "zeq_charge.pa8", WritePa8(MakeChargePrompt()));
  data.AddToArchive(DemoArchive::kBase, "zeq_countdown.pa8", WritePa8(MakeCountdown()));
}

}  // namespace zeq::tools
