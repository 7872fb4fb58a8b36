// Paints the demo set's pictures by code: anti-aliased discs, rings, rounded boxes and stroked
// lines on a canvas of 32-bit ARGB pixels. Shapes are given in a logical space of the
// caller's choosing, which is stretched over the canvas, so a picture can be drawn to the
// proportions of what it will cover (a tile face) while the canvas keeps any pixel size.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/image.h"

namespace zeq::tools {

struct Point {
  float x = 0, y = 0;
};

class Painter {
 public:
  // A canvas of width x height pixels showing the logical rectangle (0, 0)-(logicalW, logicalH),
  // y down, filled with `background`.
  Painter(int width, int height, float logicalW, float logicalH, uint32_t background);

  void FillDisc(Point centre, float radius, uint32_t colour);
  void FillRing(Point centre, float inner, float outer, uint32_t colour);
  void FillEllipse(Point centre, float rx, float ry, uint32_t colour);
  void FillRoundBox(Point topLeft, Point bottomRight, float radius, uint32_t colour);
  void StrokeRoundBox(Point topLeft, Point bottomRight, float radius, float width, uint32_t colour);
  // A line through the points with round ends and joins.
  void Stroke(const std::vector<Point>& points, float width, uint32_t colour);
  void FillPolygon(const std::vector<Point>& points, uint32_t colour);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Rows from the top, 0xAARRGGBB.
  const std::vector<uint32_t>& Pixels() const { return pixels_; }
  // The pixel at column x, row y (both within the canvas), for painters of their own.
  uint32_t& PixelAt(int x, int y) {
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
  }
  platform::Image ToImage() const;

 private:
  template <class Inside>
  void Fill(float left, float top, float right, float bottom, uint32_t colour, Inside inside);

  int width_, height_;
  float scaleX_, scaleY_;  // logical units per pixel
  std::vector<uint32_t> pixels_;
};

}  // namespace zeq::tools
