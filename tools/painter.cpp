/*
 * Turns geometric shapes into anti-aliased pixels. Each shape method hands Fill a bounding box and
 * a test for whether a logical point is inside; Fill maps the box to pixels, tests 16 points in
 * each and blends the colour by the share that hit. The pixels are the only state that changes, so
 * later shapes lie over earlier ones.
 */
#include "tools/painter.h"

#include <algorithm>
#include <cmath>

namespace zeq::tools {
namespace {

constexpr int kSamples = 4;  // per pixel side: 16 samples decide a pixel's coverage

// The colour's own alpha times coverage is the weight of `over`. Opaque white covering 8 of 16
// samples on opaque black has a = 0.5, so each channel becomes lround(127.5) = 128 and alpha stays
// 255.
uint32_t Blend(uint32_t under, uint32_t over, float coverage) {
  float a = static_cast<float>(over >> 24) / 255.0f * coverage;
  auto channel = [&](int shift) {
    float o = static_cast<float>((over >> shift) & 0xFF), u = static_cast<float>((under >> shift) & 0xFF);
    return static_cast<uint32_t>(std::lround(u + (o - u) * a)) << shift;
  };
  float underA = static_cast<float>(under >> 24) / 255.0f;
  auto alpha = static_cast<uint32_t>(std::lround((a + underA * (1 - a)) * 255));
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

float SegmentDistance(Point p, Point a, Point b) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float length2 = dx * dx + dy * dy;
  // Clamping t makes stroke ends round: for a segment from (0, 0) to (10, 0), the point (13, 4) is
  // measured to the end, distance 5. A zero-length segment gives t = 0, the distance to a itself.
  float t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0f, 1.0f) : 0;
  float ex = p.x - (a.x + t * dx), ey = p.y - (a.y + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

// Takes the nearest point of the box shrunk by r and asks whether p is within r of it. In a box
// from 0 to 10 with r 4, (1, 1) is measured from (4, 4): 18 exceeds 16, so it is cut off. The box
// must be at least 2r each way to keep clamp's limits in order.
bool InRoundBox(Point p, Point lo, Point hi, float r) {
  float cx = std::clamp(p.x, lo.x + r, hi.x - r), cy = std::clamp(p.y, lo.y + r, hi.y - r);
  float dx = p.x - cx, dy = p.y - cy;
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && dx * dx + dy * dy <= r * r;
}

struct Bounds {
  float left, top, right, bottom;
};

// The smallest box around a non-empty list of points.
Bounds BoundsOf(const std::vector<Point>& points) {
  Bounds box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (Point p : points) {
    box.left = std::min(box.left, p.x), box.right = std::max(box.right, p.x);
    box.top = std::min(box.top, p.y), box.bottom = std::max(box.bottom, p.y);
  }
  return box;
}

}  // namespace

Painter::Painter(int width, int height, float logicalW, float logicalH, uint32_t background)
    : width_(width),
      height_(height),
      scaleX_(logicalW / static_cast<float>(width)),
      scaleY_(logicalH / static_cast<float>(height)),
      pixels_(static_cast<size_t>(width) * height, background) {}

template <class Inside>
void Painter::Fill(float left, float top, float right, float bottom, uint32_t colour, Inside inside) {
  int x0 = std::max(0, static_cast<int>(std::floor(left / scaleX_)));
  int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(right / scaleX_)));
  int y0 = std::max(0, static_cast<int>(std::floor(top / scaleY_)));
  int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(bottom / scaleY_)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          Point p{(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) * scaleX_,
                  (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) * scaleY_};
          hits += inside(p) ? 1 : 0;
        }
      }
      if (hits > 0) {
        // Blended once per call however many parts of the shape meet here, so a translucent line
        // does not darken at its joins.
        uint32_t& pixel = pixels_[static_cast<size_t>(y) * width_ + x];
        pixel = Blend(pixel, colour, static_cast<float>(hits) / (kSamples * kSamples));
      }
    }
  }
}

platform::Image Painter::ToImage() const {
  platform::Image image(width_, height_);
  image.pixels = pixels_;
  return image;
}

void Painter::FillDisc(Point c, float r, uint32_t colour) { FillRing(c, 0, r, colour); }

void Painter::FillRing(Point c, float inner, float outer, uint32_t colour) {
  Fill(c.x - outer, c.y - outer, c.x + outer, c.y + outer, colour, [&](Point p) {
    float d2 = (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y);
    return d2 <= outer * outer && d2 >= inner * inner;
  });
}

void Painter::FillEllipse(Point c, float rx, float ry, uint32_t colour) {
  Fill(c.x - rx, c.y - ry, c.x + rx, c.y + ry, colour, [&](Point p) {
    float dx = (p.x - c.x) / rx, dy = (p.y - c.y) / ry;
    return dx * dx + dy * dy <= 1;
  });
}

void Painter::FillRoundBox(Point lo, Point hi, float r, uint32_t colour) {
  Fill(lo.x, lo.y, hi.x, hi.y, colour, [&](Point p) { return InRoundBox(p, lo, hi, r); });
}

void Painter::StrokeRoundBox(Point lo, Point hi, float r, float width, uint32_t colour) {
  // The outline grows inwards from lo and hi. A radius of 4 with width 2.5 leaves an inner radius
  // of 1.5; from width 4 on, the inner corners are square.
  Point innerLo{lo.x + width, lo.y + width}, innerHi{hi.x - width, hi.y - width};
  float innerR = std::max(0.0f, r - width);
  Fill(lo.x, lo.y, hi.x, hi.y, colour,
       [&](Point p) { return InRoundBox(p, lo, hi, r) && !InRoundBox(p, innerLo, innerHi, innerR); });
}

void Painter::Stroke(const std::vector<Point>& points, float width, uint32_t colour) {
  if (points.empty()) return;
  const auto [left, top, right, bottom] = BoundsOf(points);
  float h = width / 2;
  Fill(left - h, top - h, right + h, bottom + h, colour, [&](Point p) {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      if (SegmentDistance(p, points[i], points[i + 1]) <= h) return true;
    }
    return points.size() == 1 && SegmentDistance(p, points[0], points[0]) <= h;
  });
}

void Painter::FillPolygon(const std::vector<Point>& points, uint32_t colour) {
  if (points.size() < 3) return;
  const auto [left, top, right, bottom] = BoundsOf(points);
  Fill(left, top, right, bottom, colour, [&](Point p) {
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Point &a = points[i], &b = points[j];
      // Even-odd rule: each edge to the right of p flips the answer, so doubly enclosed areas are
      // holes. The first comparison also skips level edges, which would otherwise divide by zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
  });
}

}  // namespace zeq::tools
