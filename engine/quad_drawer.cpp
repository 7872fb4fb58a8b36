/*
 * Turns sprite, cel and fill requests into textured or plain quads on the 800x600 screen. The
 * sprite entry points pack their arguments into a QuadPlacement and hand it to DrawPlacedQuad,
 * which draws a one-tile picture through the shared vertex buffer and passes a larger one to
 * DrawTiledPicture. There PlaceAxis cuts each tile to the source rectangle, one axis at a time.
 * Both paths end in PlaceCorners, so scale and rotation behave alike. FillRect builds its own
 * untransformed quad, and DrawTiledBackground repeats DrawSprite over the screen from a scroll
 * offset that it also folds back into range.
 */
#include "engine/quad_drawer.h"

#include <algorithm>
#include <memory>

#include "engine/graphics_device.h"
#include "engine/texture_cache.h"

namespace zeq {

namespace {

// Owned here and made on first use; GetScrollOffset lends out the bare pointer.
std::unique_ptr<ScrollOffset> gScrollOffset;

// The alpha byte sits in the top 8 bits: an alpha of 0.5 becomes 128, giving 0x80FFFFFF.
uint32_t WhiteWithAlpha(float alpha) { return AlphaByte(alpha) << 24 | 0x00FFFFFFu; }

// The remainder takes the sign of the angle, so -90 stays -90 and needs 360 added to become 270.
// The result indexes the sine and cosine tables, which must not see a negative index.
int NormaliseAngle(int angle) {
  int a = angle % 360;
  return a < 0 ? a + 360 : a;
}

RectF ToFloat(const platform::RectI& r) {
  return {static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
          static_cast<float>(r.bottom)};
}

}  // namespace

// One quad of the family, whatever form its arguments came in.
struct GraphicsDevice::QuadPlacement {
  QuadPlacement(const TextureEntry* picture_, const RectF& source_, const RectF& destination_,
                uint32_t colour_, int angle_, int scaleXPercent, int scaleYPercent, bool partsByTilePosition_)
      : picture(picture_),
        source(source_),
        destination(destination_),
        colour(colour_),
        angle(NormaliseAngle(angle_)),
        scaleX(static_cast<float>(scaleXPercent) * 0.01f),
        scaleY(static_cast<float>(scaleYPercent) * 0.01f),
        partsByTilePosition(partsByTilePosition_) {}

  // Borrowed, and may be null; DrawPlacedQuad checks it before either drawing path reads it.
  const TextureEntry* picture = nullptr;
  RectF source;
  RectF destination;
  uint32_t colour = 0xFFFFFFFFu;
  int angle = 0;  // 0..359
  float scaleX = 1.0f, scaleY = 1.0f;
  // Set only by DrawQuad; otherwise the pivot is the destination's centre.
  bool fixedPivot = false;
  // Parts of a tiled axis follow one another (DrawSprite, DrawSpritePercent) or stand at their
  // tile's position, cut at the destination's far edges (the others).
  bool partsByTilePosition = false;
};

namespace {

// Step 5 of every quad: offset from the pivot, scaled, turned by the table's sine and cosine,
// and moved half a pixel so texels land on pixels.
void PlaceCorners(const GraphicsDevice& g, float pivotX, float pivotY, const float xs[4], const float ys[4],
                  float scaleX, float scaleY, int angle, platform::ScreenVertex out[4]) {
  for (int i = 0; i < 4; ++i) {
    // Scaling comes before turning, so the two factors follow the picture's own width and height,
    // not the screen's axes.
    float dx = (xs[i] - pivotX) * scaleX;
    float dy = (ys[i] - pivotY) * scaleY;
    if (angle != 0) {
      const float c = g.cosTable[angle], s = g.sinTable[angle];
      // At 90 degrees a corner at (10, 0) from the pivot moves to (0, 10), which is clockwise on
      // screen because y points down. Both results are computed before dx and dy are overwritten,
      // since each needs the two old values.
      const float rx = dx * c - dy * s;
      const float ry = dy * c + dx * s;
      dx = rx;
      dy = ry;
    }
    out[i].x = pivotX + dx + 0.5f;
    out[i].y = pivotY + dy + 0.5f;
    out[i].z = 0.0f;
    // The vertices are already in screen pixels, so a reciprocal w of 1 leaves them without
    // perspective.
    out[i].rhw = 1.0f;
    out[i].specular = 0;
  }
}

}  // namespace

uint32_t AlphaByte(float alpha) {
  if (alpha >= 1.0f) return 255;
  // Adding 0.5 turns the cast's truncation into rounding: 0.25 gives 63.75 + 0.5 = 64.25, stored
  // as 64. The test above keeps the result within a byte.
  if (alpha > 0.0f) return static_cast<uint32_t>(alpha * 255.0f + 0.5f);
  return 0;  // also for NaN, which no integer can hold
}

// Having nothing to draw counts as success: a null picture or one without tiles returns 1. Only a
// one-tile picture that lacks the vertex buffer or the device returns 0.
int GraphicsDevice::DrawPlacedQuad(const QuadPlacement& quad) {
  const TextureEntry* picture = quad.picture;
  if (picture == nullptr || picture->tiles.empty()) return 1;
  // Tiled pictures branch off before the vertex buffer check because they draw from vertices of
  // their own.
  if (picture->tiles.size() > 1) {
    DrawTiledPicture(quad);
    return 1;
  }
  if (!quadVertexBuffer || device == nullptr) return 0;
  const RectF& d = quad.destination;
  const float pivotX = quad.fixedPivot ? 511.5f : (d.left + d.right) / 2;
  const float pivotY = quad.fixedPivot ? 383.5f : (d.top + d.bottom) / 2;
  // Corners run top left, top right, bottom left, bottom right, the order a strip needs for two
  // triangles that share a diagonal. The texture coordinates below must keep the same order.
  const float xs[4] = {d.left, d.right, d.left, d.right};
  const float ys[4] = {d.top, d.top, d.bottom, d.bottom};
  auto* v = quadVertexBuffer->LockAs<platform::ScreenVertex>();
  PlaceCorners(*this, pivotX, pivotY, xs, ys, quad.scaleX, quad.scaleY, quad.angle, v);
  const TextureTile& tile = picture->tiles[0];
  // A tile size of 0 is raised to 1 so the divisions below stay defined.
  const float tw = static_cast<float>(std::max(tile.width, 1)),
              th = static_cast<float>(std::max(tile.height, 1));
  const float us[4] = {quad.source.left, quad.source.right, quad.source.left, quad.source.right};
  const float vs[4] = {quad.source.top, quad.source.top, quad.source.bottom, quad.source.bottom};
  for (int i = 0; i < 4; ++i) {
    v[i].diffuse = quad.colour;
    // Source pixels become fractions of the texture: a right edge of 64 on a tile 128 wide gives
    // 0.5. The source is stretched over the whole destination, whatever their sizes.
    v[i].u = us[i] / tw;
    v[i].v = vs[i] / th;
  }
  quadVertexBuffer->Unlock();
  device->SetStreamSource(quadVertexBuffer.get());
  device->DrawPrimitive(platform::PrimitiveType::kTriangleStrip, 0, 2);
  return 1;
}

namespace {

// One axis of a tiled picture: which picture pixels a tile contributes, where they go on
// screen and which texture coordinates they take.
struct AxisPart {
  // Starts true, so a tile that misses the source can be returned early and skipped by the caller.
  bool empty = true;
  // Destination coordinates before scale and rotation, which PlaceCorners applies later.
  float screenNear = 0, screenFar = 0;
  float texNear = 0, texFar = 0;
  float size = 0;  // picture pixels
};

// An axis with one tile stretches the source over the destination, while an axis with several
// shows one picture pixel per screen pixel before scaling. A picture two tiles wide and one high
// therefore stretches only vertically.
AxisPart PlaceAxis(int tiles, int index, int tileSize, int textureSize, float sourceNear, float sourceFar,
                   float destNear, float destFar, float running, bool byTilePosition) {
  AxisPart part;
  // Source edges come from data (a .pa8 cel holds any int32) and a float may hold a value no
  // int can; far beyond any picture they all cut the same tiles.
  const auto toPixel = [](float edge) { return static_cast<int>(std::clamp(edge, -1e9f, 1e9f)); };
  const int srcNear = toPixel(sourceNear), srcFar = toPixel(sourceFar);
  const float texSize = static_cast<float>(std::max(textureSize, 1));
  if (tiles == 1) {
    // An empty or reversed source range draws nothing on this axis, and so nothing of the tile.
    part.empty = srcFar <= srcNear;
    part.screenNear = destNear;
    part.screenFar = destFar;
    part.texNear = sourceNear / texSize;
    part.texFar = sourceFar / texSize;
    part.size = static_cast<float>(srcFar - srcNear);
    return part;
  }
  const int tileStart = index * tileSize, tileEnd = tileStart + tileSize;
  // The overlap of tile and source, in picture pixels. With tiles of 256 and a source of 100 to
  // 600, tile 0 gives 100 to 256 (156 pixels) and tile 2 gives 512 to 600 (88 pixels).
  const int from = std::max(tileStart, srcNear), to = std::min(tileEnd, srcFar);
  if (to <= from) return part;
  part.empty = false;
  part.size = static_cast<float>(to - from);
  // For that source and a 256-pixel texture, tile 0 starts at 100 / 256 = 0.39 and tile 2 ends at
  // 88 / 256 = 0.34; edges the source does not cut stay at 0 and 1.
  part.texNear = tileStart < srcNear ? static_cast<float>(srcNear - tileStart) / texSize : 0.0f;
  part.texFar = tileEnd > srcFar ? static_cast<float>(srcFar - tileStart) / texSize : 1.0f;
  if (!byTilePosition) {
    // running is the total size of the parts already drawn on this axis, so tile 1 of the example
    // starts 156 pixels from the near edge. The destination's far edge is not consulted in this
    // mode.
    part.screenNear = destNear + running;
    part.screenFar = part.screenNear + part.size;
    return part;
  }
  // Here tile 1 starts 256 pixels from the near edge however much of tile 0 was shown, and running
  // is ignored.
  part.screenNear = destNear + static_cast<float>(index) * static_cast<float>(tileSize);
  part.screenFar = part.screenNear + part.size;
  if (part.screenNear >= destFar) {
    part.empty = true;
  } else if (part.screenFar > destFar) {
    // Cut at the destination's edge, and the texture with it, so nothing is squeezed.
    part.texFar = part.texNear + (part.texFar - part.texNear) * (destFar - part.screenNear) / part.size;
    part.screenFar = destFar;
  }
  return part;
}

}  // namespace

void GraphicsDevice::DrawTiledPicture(const QuadPlacement& quad) {
  if (device == nullptr) return;
  const TextureEntry& picture = *quad.picture;
  const RectF& d = quad.destination;
  // One pivot serves all tiles, so they scale and turn together as a single picture.
  const float pivotX = quad.fixedPivot ? 511.5f : (d.left + d.right) / 2;
  const float pivotY = quad.fixedPivot ? 383.5f : (d.top + d.bottom) / 2;
  float runningY = 0;
  for (uint32_t ty = 0; ty < picture.tilesDown; ++ty) {
    float runningX = 0;
    float rowHeight = 0;
    for (uint32_t tx = 0; tx < picture.tilesAcross; ++tx) {
      const size_t index = static_cast<size_t>(ty) * picture.tilesAcross + tx;
      // Tiles are stored row by row; a list shorter than the grid ends the drawing here instead of
      // reading past it.
      if (index >= picture.tiles.size()) return;
      const TextureTile& tile = picture.tiles[index];
      const AxisPart x = PlaceAxis(static_cast<int>(picture.tilesAcross), static_cast<int>(tx),
                                   picture.tileWidth, tile.width, quad.source.left, quad.source.right, d.left,
                                   d.right, runningX, quad.partsByTilePosition);
      const AxisPart y = PlaceAxis(static_cast<int>(picture.tilesDown), static_cast<int>(ty),
                                   picture.tileHeight, tile.height, quad.source.top, quad.source.bottom,
                                   d.top, d.bottom, runningY, quad.partsByTilePosition);
      // A skipped tile adds nothing to the running sums, so the first visible part begins at the
      // destination's near edge when parts follow one another.
      if (x.empty || y.empty) continue;
      runningX += x.size;
      // Assigned, not added: the vertical cut is the same for each tile of a row, so any drawn
      // tile gives the row's height.
      rowHeight = y.size;
      const float xs[4] = {x.screenNear, x.screenFar, x.screenNear, x.screenFar};
      const float ys[4] = {y.screenNear, y.screenNear, y.screenFar, y.screenFar};
      platform::ScreenVertex v[4];
      PlaceCorners(*this, pivotX, pivotY, xs, ys, quad.scaleX, quad.scaleY, quad.angle, v);
      const float us[4] = {x.texNear, x.texFar, x.texNear, x.texFar};
      const float vs[4] = {y.texNear, y.texNear, y.texFar, y.texFar};
      for (int i = 0; i < 4; ++i) {
        v[i].diffuse = quad.colour;
        v[i].u = us[i];
        v[i].v = vs[i];
      }
      device->SetTexture(0, tile.texture.get());
      device->DrawPrimitiveUP(platform::PrimitiveType::kTriangleStrip, 2, v);
    }
    runningY += rowHeight;
  }
}

int GraphicsDevice::DrawSprite(const TextureEntry* picture, const RectF& source, const RectF& destination,
                               float alpha, int angle, int scaleXPercent, int scaleYPercent) {
  // The final false lays tile parts side by side, which leaves no gap when the source starts
  // inside a tile.
  return DrawPlacedQuad(QuadPlacement(picture, source, destination, WhiteWithAlpha(alpha), angle,
                                      scaleXPercent, scaleYPercent, false));
}

int GraphicsDevice::DrawSpritePercent(const TextureEntry* picture, const RectF& source,
                                      const RectF& destination, int alphaPercent, int angle,
                                      int scaleXPercent, int scaleYPercent) {
  // Values outside 0 to 100 need no clamp here, as AlphaByte limits the fraction.
  return DrawSprite(picture, source, destination, static_cast<float>(alphaPercent) * 0.01f, angle,
                    scaleXPercent, scaleYPercent);
}

int GraphicsDevice::DrawSpriteColored(const TextureEntry* picture, const RectF& source,
                                      const RectF& destination, uint32_t colour, int angle, int scaleXPercent,
                                      int scaleYPercent) {
  // The colour is used as given, including its own alpha byte in the top 8 bits.
  return DrawPlacedQuad(
      QuadPlacement(picture, source, destination, colour, angle, scaleXPercent, scaleYPercent, true));
}

int GraphicsDevice::BlitOutlined(const TextureEntry* texture, const RectF& source, const RectF& destination,
                                 uint32_t colour) {
  // The eight neighbours in the outline's colour, then the text itself in black on top.
  static constexpr float kOffsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                           {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
  // Each draw returns 0 or 1, so a single 0 makes the combined result 0.
  int drawn = 1;
  for (const auto& offset : kOffsets) {
    const RectF moved{destination.left + offset[0], destination.top + offset[1],
                      destination.right + offset[0], destination.bottom + offset[1]};
    drawn &= DrawSpriteColored(texture, source, moved, colour, 0, 100, 100);
  }
  // The bitwise operator does not short-circuit, so the text is drawn even when an outline copy
  // returned 0.
  return drawn & DrawSpriteColored(texture, source, destination, 0xFF000000u, 0, 100, 100);
}

int GraphicsDevice::DrawQuad(const TextureEntry* picture, const QuadParams& params) {
  // The low 16 bits are the percent; a negative value also selects the fixed pivot, on tiled
  // pictures as on single ones.
  const auto percent = static_cast<uint16_t>(params.alphaPercent & 0xFFFF);
  QuadPlacement quad(picture, ToFloat(params.source), ToFloat(params.destination),
                     WhiteWithAlpha(static_cast<float>(percent) * 0.01f), params.angle, params.scaleXPercent,
                     params.scaleYPercent, true);
  quad.fixedPivot = params.alphaPercent < 0;
  return DrawPlacedQuad(quad);
}

int GraphicsDevice::DrawAnimationCel(const TextureEntry* picture, const CelQuadParams& params) {
  const uint32_t colour = params.alphaPercent >= 100
                              ? 0xFFFFFFFFu
                              : WhiteWithAlpha(static_cast<float>(params.alphaPercent) * 0.01f);
  QuadPlacement quad(picture, ToFloat(params.source), ToFloat(params.destination), colour, params.angle, 100,
                     100, true);
  // The factor replaces the 100 percent passed above, since whole percents could not hold a scale
  // such as 1.255.
  quad.scaleX = quad.scaleY = params.scale;
  return DrawPlacedQuad(quad);
}

int GraphicsDevice::FillRect(const RectF& destination, int alphaPercent, uint32_t colour) {
  if (!quadVertexBuffer || device == nullptr) return 0;
  // Clamping first keeps the product small. The division truncates, so 50 percent gives 127, where
  // AlphaByte would round 0.5 to 128.
  const uint32_t alpha = static_cast<uint32_t>(std::clamp(alphaPercent, 0, 100) * 255 / 100);
  // The colour's own top byte is dropped; only alphaPercent decides the opacity.
  const uint32_t argb = alpha << 24 | (colour & 0x00FFFFFFu);
  const RectF& d = destination;
  const float xs[4] = {d.left, d.right, d.left, d.right};
  const float ys[4] = {d.top, d.top, d.bottom, d.bottom};
  auto* v = quadVertexBuffer->LockAs<platform::ScreenVertex>();
  for (int i = 0; i < 4; ++i) {
    // The index bits give the texture corner: i & 1 is the right side and i >> 1 the bottom,
    // matching xs and ys.
    v[i] = platform::ScreenVertex{
        xs[i], ys[i], 0.0f, 1.0f, argb, 0, static_cast<float>(i & 1), static_cast<float>(i >> 1)};
  }
  quadVertexBuffer->Unlock();
  // Without a bound texture the fill does not pick up the picture drawn before it.
  device->SetTexture(0, nullptr);
  device->SetStreamSource(quadVertexBuffer.get());
  device->DrawPrimitive(platform::PrimitiveType::kTriangleStrip, 0, 2);
  return 1;
}

void GraphicsDevice::DrawTiledBackground(const TextureEntry* picture, ScrollOffset* offset, float alpha) {
  if (alpha <= 0.0f || picture == nullptr || offset == nullptr) return;
  const int w = picture->imageWidth, h = picture->imageHeight;
  if (w <= 0 || h <= 0) return;  // nothing to tile, and no division by zero
  // The folded value is written back to the shared offset, so it does not grow without limit. The
  // remainder keeps its sign: with a width of 256, -260 becomes -4.
  offset->x %= w;
  offset->y %= h;
  const int cols = 800 / w + 1, rows = 600 / h + 1;
  const RectF source{0, 0, static_cast<float>(w), static_cast<float>(h)};
  // Copy -1 fills the gap that a positive offset opens at the top or left. Columns run one further
  // than rows because x scrolls below 0: at width 256 and offset -255, column 4 covers 769 to
  // 1025. Rows stop earlier, which relies on y staying at 0 or above.
  for (int i = -1; i <= rows - 1; ++i) {
    for (int j = -1; j <= cols; ++j) {
      const float left = static_cast<float>(offset->x + w * j), top = static_cast<float>(offset->y + h * i);
      const RectF copy{left, top, left + static_cast<float>(w), top + static_cast<float>(h)};
      const int l = static_cast<int>(copy.left), t = static_cast<int>(copy.top);
      const int r = static_cast<int>(copy.right), b = static_cast<int>(copy.bottom);
      // Copies without a pixel on the 800x600 screen are skipped; one whose right edge is exactly
      // 0 counts as outside.
      if (std::max(l, 0) >= std::min(r, 800) || std::max(t, 0) >= std::min(b, 600)) continue;
      DrawSprite(picture, source, copy, alpha, 0, 100, 100);
    }
  }
}

ScrollOffset* GetScrollOffset() {
  if (gScrollOffset == nullptr) gScrollOffset = std::make_unique<ScrollOffset>();
  return gScrollOffset.get();
}

// Pointers handed out earlier become invalid; the next GetScrollOffset starts again at (0, 0).
void DeleteScrollOffset() { gScrollOffset.reset(); }

int PointInTriangle2D(const float triangle[6], const float point[2]) {
  const float x0 = triangle[0] - point[0], y0 = triangle[1] - point[1];
  const float x1 = triangle[2] - point[0], y1 = triangle[3] - point[1];
  const float x2 = triangle[4] - point[0], y2 = triangle[5] - point[1];
  // The corners are taken relative to the point, and each cross product's sign tells on which side
  // of an edge it lies. For (0, 0), (4, 0), (0, 4) and the point (1, 1) they are 4, 8 and 4, so it
  // is inside.
  const float k01 = x0 * y1 - y0 * x1;
  const float k12 = x1 * y2 - y1 * x2;
  const float k20 = x2 * y0 - y2 * x0;
  // Comparing pairs accepts either winding order. All three pairs are needed: on an edge's line
  // one product is 0, and the pair without it decides.
  return (k01 * k12 >= 0 && k20 * k12 >= 0 && k20 * k01 >= 0) ? 1 : 0;
}

void AdjustScreenPoints(float* pairs, int count) {
  for (int i = 0; i < count; ++i) {
    // volatile forces each sum into a stored float, so the compiler cannot cancel the two steps.
    // Near 400 a float moves in steps of about 0.00003, so an x of 0.00001 comes back as 0.
    volatile float x = pairs[2 * i] + 400.0f;
    volatile float y = pairs[2 * i + 1] + 300.0f;
    pairs[2 * i] = x - 400.0f;
    pairs[2 * i + 1] = y - 300.0f;
  }
}

}  // namespace zeq
