/*
 * Paints the sheets of yaku names, win labels and digits, and the standings' background and tile.
 * Each name has a fixed cell worked out from its code or slot, so array order and cell arithmetic
 * together decide where it lands, and neither can change alone. Text goes down twice, first a dark
 * offset copy and then the coloured one. The standings pictures get their surface pixel by pixel
 * instead.
 */
#include "tools/result_pictures.h"

#include <cmath>
#include <string>
#include <string_view>

#include "tools/painter.h"
#include "tools/text_painter.h"

namespace zeq::tools {
namespace {

constexpr int kCellWidth = 224, kCellHeight = 32;
constexpr uint32_t kYakuColour = 0xFFFFF6E0;
constexpr uint32_t kSpecialColour = 0xFFB8E8FF;
constexpr uint32_t kYakumanColour = 0xFFFFD060;
constexpr uint32_t kUnusedColour = 0xFF707070;

Painter Canvas(int width, int height) {
  return Painter(width, height, static_cast<float>(width), static_cast<float>(height), 0);
}

// A name on its cell: left-aligned with a small margin, shrunk until it fits.
void NameCell(Painter& p, int x, int y, const char* utf8, uint32_t colour) {
  // Heights go 22, 20, 18 and so on to 12, where shrinking stops. The 12 pixels kept free cover
  // the left margin of 4 and the shadow, which lies 2 right and 1 down.
  TextStyle style{22, colour, true};
  while (style.cellHeight > 12 && MeasureText(utf8, style) > kCellWidth - 12) style.cellHeight -= 2;
  const int top = y + (kCellHeight - style.cellHeight) / 2;
  PaintText(p, x + 6, top, utf8, {style.cellHeight, 0xC0000000, true});
  PaintText(p, x + 4, top - 1, utf8, style);
}

// The standard yaku by code 1..32; code 10 and code 31 belong to slots that are never scored,
// code 24 is the double riichi's cell.
constexpr const char* kYakuNames[32] = {
    "門前清自摸和", "平和",     "断么九",   "一盃口",   "役牌",       "立直",   "一発",       "嶺上開花",
    "槍槓",         "（空き）", "海底摸月", "河底撈魚", "ドラ",       "対々和", "混全帯么九", "三色同順",
    "一気通貫",     "三色同刻", "混老頭",   "三暗刻",   "三槓子",     "小三元", "七対子",     "ダブル立直",
    "三連刻",       "一色三順", "二盃口",   "混一色",   "純全帯么九", "人和",   "（空き）",   "清一色"};

// The standard yakuman by slot 0..23.
constexpr const char* kYakumanNames[24] = {
    "国士無双", "四暗刻", "大三元", "小四喜", "字一色",       "清老頭",     "緑一色",         "四槓子",
    "九蓮宝燈", "地和",   "人和",   "八連荘", "十三不塔",     "大車輪",     "大車輪（ずれ）", "四連刻",
    "四暗順",   "百万石", "大四喜", "天和",   "純正九蓮宝燈", "国士十三面", "四暗刻単騎",     "四連刻雀頭"};

// The characters' special yaku by record slot 37..108, each named for what it checks.
constexpr const char* kSpecialYakuNames[72] = {
    "裸単騎",         "裸単騎ツモ",     "裸単騎ロン",     "八萬で和了",     "真ん中の五",     "白と三索",
    "二元と龍の雀頭", "暗槓あり",       "八と九だけ",     "ポンチー槓の順", "海底の白",       "白中と萬子",
    "東と發",         "南と白",         "西と中",         "一筒と白",       "發中の暗刻",     "二と中",
    "索子ツモ中暗刻", "一通混一の中張", "二暗刻",         "字牌だけ",       "（なし）",       "最後の一枚",
    "雀頭の単騎",     "自風と場風",     "ドラで和了",     "二色だけ",       "一通の高目",     "五門斉",
    "三色通貫",       "他家の三風",     "三風刻",         "二つ飛びの刻子", "三つ飛びの刻子", "一五九の刻子",
    "偶数の刻子",     "一色の奇数刻",   "三色の連刻",     "鳴き二盃口",     "三色の三歩",     "一色の三歩",
    "白と奇数の筒子", "一七八と南西",   "發と風と偶数筒", "北で一通混一",   "二色二数",       "發と筒子一通",
    "対の二色",       "四風の七対",     "三元の七対",     "奇数の七対",     "偶数の七対",     "四連順",
    "小さな合計",     "九蓮の形",       "清一色で八十八", "奇数の清一色",   "二色二数四刻",   "合計十八",
    "三五七だけ",     "七字と七連",     "海底の一筒",     "連続の嶺上",     "一色と三元",     "北で和了",
    "鏡の順子",       "二盃口の加点",   "（なし）",       "どの組にも一",   "どの組にも九",   "一色で八十八"};

// The characters' special yakuman by slot 24..36 and 57..64; the slots between are never met.
const char* SpecialYakumanName(int slot) {
  static constexpr const char* kLow[13] = {
      "三元東南と一五九索", "發と風と偶数筒", "三つの九と五",   "三つの九と八",   "東と三つの九",
      "十四不塔",           "二つ飛び",       "立直嶺上の七索", "立直嶺上の一筒", "対面の南と西",
      "ダブル立直で河底",   "東の暗槓と両面", "白の裸単騎"};
  static constexpr const char* kHigh[8] = {"二つ飛びの四順", "親の一巡目嶺上",   "二から八と四四六六",
                                           "四暗槓で海底",   "ダブル立直で海底", "七字の七対",
                                           "三元の槓子",     "四風の槓子"};
  // The two runs are stored without the gap between them: slot 36 is kLow[12], slot 57 is
  // kHigh[0]. Null means the slot has no name.
  if (slot >= 24 && slot <= 36) return kLow[slot - 24];
  if (slot >= 57 && slot <= 64) return kHigh[slot - 57];
  return nullptr;
}

// The special yaku's cell codes by slot, as the win display shows them.
int SpecialYakuCode(int slot) {
  // Slots 37 to 65 give 0x81 to 0x9D, then slot 66 jumps to 0xA1. From there the codes run on
  // unbroken to 0xCB at slot 108.
  if (slot <= 65) return 0x81 + slot - 37;
  if (slot <= 85) return 0xA1 + slot - 66;
  if (slot <= 94) return 0xB5 + slot - 86;
  if (slot <= 104) return 0xBE + slot - 95;
  return 0xC8 + slot - 105;
}

void PaintDigitRow(Painter& p, int top, uint32_t colour) {
  for (int d = 0; d < 10; ++d) {
    const std::string digit(1, static_cast<char>('0' + d));
    PaintTextCentred(p, {24 * d + 1, top + 1, 24 * d + 25, top + 33}, digit, {30, 0xC0000000, true});
    PaintTextCentred(p, {24 * d, top, 24 * d + 24, top + 32}, digit, {30, colour, true});
  }
}

void Label(Painter& p, const platform::RectI& box, const char* utf8, uint32_t colour) {
  // The size is fixed at 24 with no fitting as in NameCell, so the text has to suit its box.
  PaintTextCentred(p, {box.left + 1, box.top + 1, box.right + 1, box.bottom + 1}, utf8,
                   {24, 0xC0000000, true});
  PaintTextCentred(p, box, utf8, {24, colour, true});
}

}  // namespace

platform::Image PaintYakuNames() {
  Painter p = Canvas(448, 928);
  for (int code = 1; code <= 32; ++code) {
    const int n = code - 1;
    const char* name = kYakuNames[n];
    // A column holds 28 names: code 28 is at (0, 864) and code 29 starts the second column at
    // (224, 0). A name that begins with a full-width bracket is a placeholder and turns grey.
    NameCell(p, kCellWidth * (n / 28), kCellHeight * (n % 28), name,
             std::string_view(name).starts_with("（") ? kUnusedColour : kYakuColour);
  }
  NameCell(p, 0, 896, "チョンボ", 0xFFFF7070);
  // Codes 29 to 32 take the second column's first 128 pixels, so the yakuman start below them and
  // end at 896.
  for (int k = 0; k < 24; ++k)
    NameCell(p, kCellWidth, 128 + kCellHeight * k, kYakumanNames[k], kYakumanColour);
  return p.ToImage();
}

platform::Image PaintSpecialYakuNames() {
  Painter p = Canvas(896, 1024);
  for (int slot = 37; slot <= 108; ++slot) {
    const int code = SpecialYakuCode(slot);
    int x, y;
    // Columns hold 32 cells. Code 0xC8 is n = 71, at (448, 224); 0xC9 would follow at (448, 256),
    // the cell the loop below gives to slot 24, so the last three codes go to x 672 from y 736.
    if (code >= 0xC9) {
      x = 672, y = 736 + kCellHeight * (code - 0xC9);
    } else {
      const int n = code - 0x81;
      x = kCellWidth * (n / 32), y = kCellHeight * (n % 32);
    }
    NameCell(p, x, y, kSpecialYakuNames[slot - 37], kSpecialColour);
  }
  for (int slot = 24; slot < 66; ++slot) {
    // Comes to slot - 16: slot 24 is n = 8 at (448, 256) and slot 48 is n = 32 at (672, 0). These
    // are yakuman slots, numbered separately from the slots of the loop above although the numbers
    // overlap.
    const int n = 0x301 + slot - 24 - 0x2F9;
    const char* name = SpecialYakumanName(slot);
    NameCell(p, 448 + kCellWidth * (n / 32), kCellHeight * (n % 32), name ? name : "（特別役満）",
             name ? kYakumanColour : kUnusedColour);
  }
  return p.ToImage();
}

platform::Image PaintWinDigits() {
  Painter p = Canvas(240, 608);
  constexpr uint32_t kGold = 0xFFFFD060, kWhite = 0xFFFFFFFF, kRed = 0xFFFF5050;
  Label(p, {0, 0, 32, 32}, "翻", kGold);
  Label(p, {32, 0, 64, 32}, "符", kGold);
  Label(p, {96, 0, 128, 32}, "点", kWhite);
  Label(p, {128, 0, 160, 32}, "点", kRed);
  static constexpr const char* kLimits[5] = {"満貫", "跳満", "倍満", "三倍満", "役満"};
  // Rows of 32 stack without gaps: limits from 32 to 192, counts from 192 to 480. 役満 is painted in
  // both groups.
  for (int k = 0; k < 5; ++k) Label(p, {0, 32 + 32 * k, 240, 64 + 32 * k}, kLimits[k], kGold);
  static constexpr const char* kCounts[9] = {"役満",     "ダブル役満", "トリプル役満", "四倍役満", "五倍役満",
                                             "六倍役満", "七倍役満",   "八倍役満",     "九倍役満"};
  for (int k = 0; k < 9; ++k) Label(p, {0, 192 + 32 * k, 240, 224 + 32 * k}, kCounts[k], kGold);
  Label(p, {0, 480, 240, 512}, "十倍以上の役満", kGold);
  PaintDigitRow(p, 512, kGold);
  PaintDigitRow(p, 544, kWhite);
  PaintDigitRow(p, 576, kRed);
  return p.ToImage();
}

platform::Image PaintStandingsBackground() {
  Painter p = Canvas(800, 600);
  // A deep green felt darkening towards the edges.
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      // dx and dy run from -1 to about 1. The centre keeps full shade, green 84; in the corners
      // the sum 1.4 is capped at 1, giving shade 0.55 and green 46.
      const float dx = (static_cast<float>(x) - 400) / 400, dy = (static_cast<float>(y) - 300) / 300;
      const float shade = 1.0f - 0.45f * std::min(1.0f, dx * dx * 0.6f + dy * dy * 0.8f);
      const auto c = [&](float v) { return static_cast<uint32_t>(v * shade); };
      p.PixelAt(x, y) = 0xFF000000u | c(24) << 16 | c(84) << 8 | c(56);
    }
  }
  p.StrokeRoundBox({24, 24}, {776, 576}, 18, 3, 0xFFE0B850);
  return p.ToImage();
}

platform::Image PaintStandingsTile() {
  // Diagonal bands that meet themselves across every edge, with clear gaps between them.
  Painter p = Canvas(128, 128);
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 128; ++x) {
      // The pattern repeats every 64 pixels, so the tile's sides must stay multiples of 64. Each
      // period is 12 pixels at alpha 40, 4 at alpha 20 and 48 clear.
      const int band = (x + y) % 64;
      const uint32_t alpha = band < 12 ? 40u : band < 16 ? 20u : 0u;
      p.PixelAt(x, y) = alpha << 24 | 0x00FFF0C0u;
    }
  }
  return p.ToImage();
}

}  // namespace zeq::tools
