/*
 * Paints the options screens' pictures in memory with Painter, each on a canvas of its own, so the
 * painters can run in any order. Page and marker geometry comes from an OptionPage, while the
 * captions and labels come from the lists here, paired with its rows and choices purely by
 * position. The page picture holds the text and unlit boxes; the marker sheet holds the lit boxes,
 * with x measured from each row's markerLeft. Moving a row in a page table therefore means moving
 * its text here too.
 */
#include "tools/options_pictures.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "tools/painter.h"
#include "tools/text_painter.h"

namespace zeq::tools {
namespace {

// Colours are 0xAARRGGBB. The panel's alpha, 200 of 255, lets about a fifth of what lies behind it
// show through.
constexpr uint32_t kInk = 0xFFF4F0E6;
constexpr uint32_t kDimInk = 0xFFB8C4D8;
constexpr uint32_t kPanel = 0xC8142036;
constexpr uint32_t kEdge = 0xFF8AA8D8;
constexpr uint32_t kMarkerWash = 0x48FFC840;

// A row's caption and its choices' labels, in the page table's order.
struct RowText {
  const char* caption;
  std::vector<const char*> labels;
};
// Globals built at start-up and copied into the text lists on first use, so the painters must not
// be called from another file's static initialiser, where these could still be unbuilt.
const std::vector<const char*> kOnOff = {"オン", "オフ"};
const std::vector<const char*> kUse = {"あり", "なし"};

const std::vector<RowText>& TableTexts() {
  static const std::vector<RowText> texts = {
      {"表示の型", {"A", "B", "C"}},
      {"CPUの待ち時間", kOnOff},
      {"自動でツモる", kOnOff},
      {"リーチ後の自動打牌", kOnOff},
      {"全員の手牌を表に", kOnOff},
      {"牌の影", kOnOff},
      {"照明", {"3灯", "2灯", "1灯"}},
      {"音楽", kOnOff},
      {"効果音", kOnOff},
      {"画像を半分の大きさに", {"オン", "オフ"}},
  };
  return texts;
}

// A label belongs to a choice by index, so repeated words still take a place: 流し満貫 has three
// choices, of which the first two both read あり.
const std::vector<RowText>& RuleATexts() {
  static const std::vector<RowText> texts = {
      {"対局の長さ", {"東風", "東南", "東・北", "四風"}},
      {"持ち点", {"25000", "26000", "28000", "29000", "30000"}},
      {"点が0未満で終了", kUse},
      {"喰い替えた牌を切る", kUse},
      {"山が尽きてもカン", kUse},
      {"ノーテン罰符", kUse},
      {"九種九牌", {"流局", "選択", "なし"}},
      {"流し満貫", {"あり", "あり", "なし"}},
      {"誤ロンの罰", {"親12000 子8000", "12000", "なし"}},
      {"延長する風", {"無制限", "4回", "3回", "2回", "なし"}},
      {"5本場から2翻縛り", kUse},
  };
  return texts;
}

// The 予備の設定 entry has to stay: without it each later caption would move up one row.
const std::vector<RowText>& RuleBTexts() {
  static const std::vector<RowText> texts = {
      {"萬子の赤五", kUse},
      {"筒子の赤五", kUse},
      {"索子の赤五", kUse},
      {"順位の精算", {"1位が30000", "30000未満が払う", "なし"}},
      {"サイコロで倍払い", kUse},
      {"終局の和了数精算", {"あり", "あり", "なし"}},
      {"東場の和了数精算", kUse},
      {"ドラの追加規則1", kUse},
      {"ドラの追加規則2", kUse},
      {"ドラ表示牌の追加", kUse},
      {"印つきの白", {"0", "1", "2", "3", "4"}},
      {"予備の設定", kUse},
      {"ポン1つでリーチ", kUse},
  };
  return texts;
}

const std::vector<RowText>& RuleCTexts() {
  static const std::vector<RowText> texts = {
      {"どの待ちにも役は不要", kUse},
      {"ツモの平和なし", kUse},
      {"裏ドラ", kUse},
      {"カンドラ", kUse},
      {"裏ドラは1枚目のみ", kUse},
      {"同じ順子4つで二盃口", kUse},
      {"国士十三面は同種で振聴", kUse},
      {"緑一色に發を含む", kUse},
      {"九蓮宝燈はどの色も", kUse},
      {"予備の設定", kUse},
      {"役満の複合", kUse},
      {"キャラクターの特殊役", kUse},
  };
  return texts;
}

const std::vector<RowText>& RuleDTexts() {
  // Row order of the table: by top, the left column first at a shared top.
  static const std::vector<RowText> texts = {
      {"喰いタン", kUse},     {"役満11(八連荘)", kUse},   {"一発", kUse},         {"役満12を除く", kUse},
      {"嶺上開花", kUse},     {"役満13を除く", kUse},     {"槍槓", kUse},         {"役満14を除く", kUse},
      {"予備の設定", kUse},   {"役満15・23を除く", kUse}, {"海底摸月", kUse},     {"役満16を除く", kUse},
      {"河底撈魚", kUse},     {"役満17を除く", kUse},     {"Wリーチは1翻", kUse}, {"役満20を除く", kUse},
      {"役27", kUse},         {"役満21を除く", kUse},     {"役28", kUse},         {"W役満22を除く", kUse},
      {"四翻役32", kUse},     {"役満23を除く", kUse},     {"役満10を除く", kUse}, {"役満18は単独", kUse},
      {"役満19は単独", kUse},
  };
  return texts;
}

// Tab numbers start at 1. Tab 5 is reached through default, so an unknown number gets its texts as
// well instead of failing.
const std::vector<RowText>& TextsOf(int tab) {
  switch (tab) {
    case 1: return TableTexts();
    case 2: return RuleATexts();
    case 3: return RuleBTexts();
    case 4: return RuleCTexts();
    default: return RuleDTexts();
  }
}

constexpr std::array<const char*, kOptionTabCount> kTabHeads = {"システム", "対局", "牌と精算", "ルール",
                                                                "役"};
constexpr std::array<const char*, kOptionButtonCount> kButtonLabels = {"タブを初期化", "全て初期化", "OK",
                                                                       "キャンセル"};

// The largest glyphs up to `largest` pixels at which `text` fits `width`.
TextStyle FitText(std::string_view text, int width, int largest, uint32_t colour) {
  // The height drops a pixel at a time and stops at 9 even if the text is still too wide.
  TextStyle style{largest, colour, true};
  while (style.cellHeight > 9 && MeasureText(text, style) > width) --style.cellHeight;
  return style;
}

Point At(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// The box is pulled in by a pixel and StrokeRoundBox draws inwards, so the outline covers the rim
// of the fill and stays inside the given rectangle.
void Frame(Painter& p, int left, int top, int right, int bottom, uint32_t fill) {
  p.FillRoundBox(At(left + 1, top + 1), At(right - 1, bottom - 1), 4, fill);
  p.StrokeRoundBox(At(left + 1, top + 1), At(right - 1, bottom - 1), 4, 1.2f, kEdge);
}

// Where a row's caption goes: left of its first box, from the previous column's end.
int CaptionLeft(const OptionRow& row) { return row.markerLeft >= 500 ? 392 : 24; }

}  // namespace

platform::Image PaintOptionsBackground() {
  Painter p(800, 600, 800, 600, 0xFF0E1A30);
  for (int i = 0; i < 14; ++i) {
    const float y = 40.0f * static_cast<float>(i) + 10;
    p.Stroke({{0, y}, {800, y + 180}}, 18, 0x1830508C);
  }
  p.FillRoundBox({12, 12}, {788, 588}, 10, 0x60101828);
  p.StrokeRoundBox({12, 12}, {788, 588}, 10, 2, kEdge);
  return p.ToImage();
}

platform::Image PaintOptionButtonSheet() {
  Painter p(568, 64, 568, 64, 0);
  for (int lit = 0; lit < 2; ++lit) {
    for (int b = 0; b < kOptionButtonCount; ++b) {
      const OptionButtonCell& cell = kOptionButtonCells[b];
      // The hit box is narrower than the cell; the face covers the hit box.
      const int width = cell.hitRight - cell.hitLeft;
      // The face is left-aligned in its cell, 2 pixels inside the hit box's width; what remains of
      // the cell to its right stays transparent.
      const int left = cell.sourceLeft, top = 32 * lit;
      p.FillRoundBox(At(left + 2, top + 2), At(left + width - 2, top + 30), 8, lit ? 0xFFE8A030 : 0xFF24406C);
      p.StrokeRoundBox(At(left + 2, top + 2), At(left + width - 2, top + 30), 8, 1.5f,
                       lit ? 0xFFFFF0C0 : kEdge);
      PaintTextCentred(p, {left, top, left + width, top + 32}, kButtonLabels[b],
                       FitText(kButtonLabels[b], width - 12, 16, lit ? 0xFF301800 : kInk));
    }
  }
  return p.ToImage();
}

// Layers go down in order: tabs, panel, then each row's caption and boxes. `inMatch` drops the
// tabs and dims the text of rows with fixedInMatch set, while their box outlines keep the usual
// colour.
platform::Image PaintOptionPage(const OptionPage& page, bool inMatch) {
  Painter p(800, 600, 800, 600, 0);
  if (!inMatch) {
    for (int tab = 1; tab <= kOptionTabCount; ++tab) {
      const platform::RectI r = OptionTabRect(tab);
      const bool current = tab == page.tab;
      Frame(p, r.left, r.top - 4, r.right, r.bottom, current ? 0xF0305C9C : 0xB0182840);
      PaintTextCentred(p, r, kTabHeads[tab - 1],
                       FitText(kTabHeads[tab - 1], r.right - r.left - 8, 16, current ? kInk : kDimInk));
    }
  }
  // The page panel stops above the button strip, which the button sheet covers.
  Frame(p, 16, 56, 784, 536, kPanel);
  const std::vector<RowText>& texts = TextsOf(page.tab);
  for (size_t i = 0; i < page.rows.size(); ++i) {
    const OptionRow& row = page.rows[i];
    // A row past the end of its text list still gets its boxes, only without words; a choice past
    // the end of its labels likewise keeps an empty box.
    const RowText* text = i < texts.size() ? &texts[i] : nullptr;
    const int captionLeft = CaptionLeft(row);
    // The caption may use the space up to 8 pixels before the first box. choices[0] is read
    // whatever choiceCount says, so a row needs its first choice filled in.
    const int captionRight = row.choices[0].left - 8;
    const bool fixed = inMatch && row.fixedInMatch;
    if (text) {
      PaintText(p, captionLeft, row.top + 4, text->caption,
                FitText(text->caption, captionRight - captionLeft, 16, fixed ? kDimInk : kInk));
    }
    for (int c = 0; c < row.choiceCount; ++c) {
      const OptionChoice& choice = row.choices[c];
      const int width = choice.right - choice.left;
      p.StrokeRoundBox(At(choice.left + 2, row.top + 2), At(choice.right - 2, row.top + 22), 3, 1,
                       0x80A0B8E0);
      if (text && c < static_cast<int>(text->labels.size())) {
        const char* label = text->labels[c];
        PaintTextCentred(p, {choice.left, row.top, choice.right, row.top + kOptionRowHeight}, label,
                         FitText(label, width - 4, 14, fixed ? kDimInk : kInk));
      }
    }
  }
  return p.ToImage();
}

platform::Image PaintOptionMarkers(const OptionPage& page) {
  Painter p(page.markerCellWidth, 600, static_cast<float>(page.markerCellWidth), 600, 0);
  // Each band lights the box of the value it stands for, placed from the row's marker x; rows
  // that share a band share their boxes, so painting it again changes nothing.
  for (const OptionRow& row : page.rows) {
    for (int c = 0; c < row.choiceCount; ++c) {
      const OptionChoice& choice = row.choices[c];
      // The sheet is one marker cell wide: with markerLeft 550, a choice from 560 to 620 is lit
      // from 10 to 70. Its height comes from markerY, not from the row's top.
      const int left = choice.left - row.markerLeft, right = choice.right - row.markerLeft;
      const int y = choice.markerY;
      // A faint wash inside, set rather than blended so that a band painted again stays the same.
      for (int py = y + 3; py < y + 21; ++py) {
        // PixelAt checks no bounds, so columns are clipped here. Rows are not: markerY has to keep
        // y + 3 to y + 20 within the sheet's 600 rows.
        for (int px = std::max(left + 3, 0); px < std::min(right - 3, p.Width()); ++px)
          p.PixelAt(px, py) = kMarkerWash;
      }
      // Starts 1 pixel inside the choice's sides, where the page's thin outline starts at 2, and
      // is wide enough to cover that line.
      p.StrokeRoundBox(At(left + 1, y + 1), At(right - 1, y + 23), 4, 2.5f, kOptionMarkerLit);
    }
  }
  return p.ToImage();
}

}  // namespace zeq::tools
