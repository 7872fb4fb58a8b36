// Where the menu screens' controls sit: the column of five character slots with its scroll
// arrows (character select, gallery, and the reward screen's icons), the character select's
// column of picks, and the list of eight caption rows with its arrows (gallery, reward
// screen). Rectangles hold a point strictly inside; triangles also hold their edges.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/quad_drawer.h"

namespace zeq {

constexpr int kColumnSlots = 5;
constexpr int kListRows = 8;
constexpr int kMaxListedPictures = 256;

// The menu screens' sounds: pointing at something new, entering or picking, dropping or
// leaving, and a refused click.
constexpr char kHoverSound[] = "zeq_wav21.wav";
constexpr char kPickSound[] = "zeq_wav41.wav";
constexpr char kDropSound[] = "zeq_wav42.wav";
constexpr char kRefusalSound[] = "zeq_wav20.wav";

// Triangles as (x0, y0, x1, y1, x2, y2).
constexpr float kColumnUpArrow[6] = {92, 8, 110, 28, 74, 28};
constexpr float kColumnDownArrow[6] = {92, 592, 74, 572, 110, 572};
constexpr float kListUpArrow[6] = {368, 100, 350, 120, 386, 120};
constexpr float kListDownArrow[6] = {368, 388, 350, 408, 386, 408};

// The arrows' pictures: cells of the select sheet, and where they are drawn.
constexpr RectF kUpArrowCell{0, 128, 36, 148};
constexpr RectF kUpArrowLitCell{72, 128, 108, 148};
constexpr RectF kDownArrowCell{36, 128, 72, 148};
constexpr RectF kDownArrowLitCell{108, 128, 144, 148};
constexpr RectF kColumnUpArrowPlace{74, 8, 110, 28};
constexpr RectF kColumnDownArrowPlace{74, 572, 110, 592};
constexpr RectF kListUpArrowPlace{350, 100, 386, 120};
constexpr RectF kListDownArrowPlace{350, 388, 386, 408};

// The sprite sheet of the select screens (arrows, dice faces).
constexpr std::string_view kSelectSheet =
    "\x83L\x83\x83\x83\x89\x83Z\x83\x8C\x83N\x83g\x97p\x83\x8A\x83\\\x81[\x83X."
    "png";  // キャラセレクト用リソース.png
// The tiled menu background every menu screen scrolls.
constexpr char kMenuTiles[] = "zeqres27.png";

// A picture of a character no longer pointed at, fading out.
struct FadingPicture {
  float alpha = 1.0f;
  int32_t idPlusOne = 0;
};
// One step: every alpha falls by 0.1; a picture at 0 or below leaves.
void FadePictures(std::vector<FadingPicture>& pictures);

bool IsOnTriangle(const float triangle[6], int x, int y);
// Slot i of the character column: (40, 40 + 104i)-(136, 136 + 104i); its animation's centre.
RectF ColumnSlot(int i);
float ColumnSlotCentreY(int i);
// The column slot under (x, y), 0..4, or -1.
int ColumnSlotAt(int x, int y);
// Row r of the list: (160, 128 + 32r)-(576, 158 + 32r); the row under (x, y), 0..7, or -1.
RectF ListRow(int r);
int ListRowAt(int x, int y);
bool IsInsideStrictly(const RectF& r, int x, int y);

// One step of a scroll arrow: lit while the pointer is on it and it is enabled (with the normal
// pointer, and the hover sound when it lights up if `hoverSound`), dark otherwise; true for a
// left click on the lit arrow.
bool StepScrollArrow(const float triangle[6], bool enabled, int& hover, bool hoverSound);

}  // namespace zeq
