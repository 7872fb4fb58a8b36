/*
 * Judges a rendered frame by colour statistics over regions of the screen, not by comparison with
 * stored pictures. A check first refuses any frame that is not 800x600, then takes its regions
 * from the layout tables, from hit tests or from fixed coordinates. ShareOf, MeanOf,
 * MeanDifference and CountPips clip a region to the frame and measure it; ExpectShare turns a
 * share outside its limits into text, and Joined gathers several texts into one. An empty result
 * means the check passed, and nothing is kept between calls.
 */
#include "tests/e2e/pixel_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/character_select.h"
#include "engine/option_pages.h"
#include "table/action_menu.h"
#include "table/draw_notices.h"
#include "table/standings.h"

namespace zeq::e2e {
namespace {

// Unpacks red, green and blue from the low 24 bits and ignores the top byte. The point is not
// tested here, so callers clip their region first.
Rgb ColourAt(const platform::Image& frame, int x, int y) {
  const uint32_t c = frame.At(x, y);
  return {static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>(c & 0xFF)};
}

// Right and bottom are exclusive. A region wholly off the frame comes back with its sides crossed,
// which the measuring loops treat as empty.
Region Clipped(const platform::Image& frame, Region r) {
  return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, frame.width),
          std::min(r.bottom, frame.height)};
}

Region ToRegion(const RectF& r) {
  return {static_cast<int>(std::lround(r.left)), static_cast<int>(std::lround(r.top)),
          static_cast<int>(std::lround(r.right)), static_cast<int>(std::lround(r.bottom))};
}

// Keeps borders and blended edge pixels out of a measurement. A region narrower than twice `by`
// turns inside out and counts as empty.
Region Inset(Region r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

std::string Describe(Region r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) +
         ", " + std::to_string(r.bottom) + ")";
}

std::string Percent(double share) { return std::to_string(static_cast<int>(std::lround(share * 100))) + "%"; }

std::string Describe(Rgb c) {
  char text[32];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

// A share that must reach `least` (or stay at most `most`), said as a failure when it does not.
std::string ExpectShare(const std::string& what, double share, double least, double most) {
  // The message names one limit only, the lower one whenever it is above 0, so a caller sets one
  // real limit and leaves the other at 0 or 1. Percentages are rounded for the text alone: 0.396
  // against 0.4 fails yet reads 40% where at least 40% was expected.
  if (share >= least && share <= most) return "";
  return what + ": " + Percent(share) + " where " +
         (least > 0 ? "at least " + Percent(least) : "at most " + Percent(most)) + " was expected";
}

// Empty parts are dropped, so checks can push every ExpectShare result without testing it first.
std::string Joined(const std::vector<std::string>& parts) {
  std::string all;
  for (const std::string& p : parts) {
    if (p.empty()) continue;
    if (!all.empty()) all += "; ";
    all += p;
  }
  return all;
}

// The options' marker colour over the dark page: warm and far from the boxes' blue edges.
bool MarkerLit(Rgb c) { return c.r > 120 && c.b < c.r / 2; }

// A choice's marker shows on the row's top edge, above its label and the pointer's tip; the
// strip is a few rows deep, since sprites land half a pixel right and down of their place.
Region MarkerEdge(const OptionRow& row, const OptionChoice& choice) {
  return {choice.left + 6, row.top + 1, choice.right - 6, row.top + 5};
}

// Whether the marker band standing for `bandY` lights `choice` of `row`: a band lights the
// boxes of every choice it stands for, each placed from its own row's marker x.
bool BandLights(const OptionPage& page, int bandY, const OptionRow& row, const OptionChoice& choice) {
  for (const OptionRow& other : page.rows) {
    for (int c = 0; c < other.choiceCount; ++c) {
      const OptionChoice& lit = other.choices[c];
      // Boxes are compared by their offset from their own row's marker x. A choice at 300 to 360
      // with markerLeft 280 matches one at 120 to 180 with markerLeft 100, since both lie at 20 to
      // 80.
      if (lit.markerY == bandY && lit.left - other.markerLeft == choice.left - row.markerLeft &&
          lit.right - other.markerLeft == choice.right - row.markerLeft)
        return true;
    }
  }
  return false;
}

// The bounds of the client points for which `hit` answers `value`, scanned in 2-pixel steps.
Region BoundsOf(const std::function<int(int, int)>& hit, int value) {
  // Starts inside out, so a `right` still at -1 tells the caller that no point answered. Only odd
  // coordinates are tried: a button covering x 100 to 199 gives left 101 and right 200, a pixel
  // short on the left.
  Region r{800, 600, -1, -1};
  for (int y = 1; y < 600; y += 2) {
    for (int x = 1; x < 800; x += 2) {
      if (hit(x, y) != value) continue;
      r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1), std::max(r.bottom, y + 1)};
    }
  }
  return r;
}

// The 800 x 600 frame every check reads.
std::string FrameProblem(const platform::Image& frame) {
  // The checks use coordinates of the 800x600 client area, which would point at other things in a
  // frame of another size.
  if (frame.width == 800 && frame.height == 600) return "";
  return "no 800x600 frame (" + std::to_string(frame.width) + "x" + std::to_string(frame.height) + ")";
}

}  // namespace

double ShareOf(const platform::Image& frame, Region region, const std::function<bool(Rgb)>& test) {
  const Region r = Clipped(frame, region);
  int all = 0, holding = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      ++all;
      if (test(ColourAt(frame, x, y))) ++holding;
    }
  }
  // An empty region gives 0, which fails a check with a lower limit but passes one with only an
  // upper limit.
  return all == 0 ? 0.0 : static_cast<double>(holding) / all;
}

Rgb MeanOf(const platform::Image& frame, Region region) {
  const Region r = Clipped(frame, region);
  int64_t sum[3] = {};
  int64_t all = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      const Rgb c = ColourAt(frame, x, y);
      sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
      ++all;
    }
  }
  if (all == 0) return {};
  return {static_cast<int>(sum[0] / all), static_cast<int>(sum[1] / all), static_cast<int>(sum[2] / all)};
}

double MeanDifference(const platform::Image& a, const platform::Image& b, Region region) {
  // Frames of different sizes count as wholly different, 255 being the largest channel difference.
  // Past this line the sizes agree, so clipping to `a` also holds for `b`.
  if (a.width != b.width || a.height != b.height) return 255.0;
  const Region r = Clipped(a, region);
  double sum = 0;
  int all = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      const Rgb p = ColourAt(a, x, y), q = ColourAt(b, x, y);
      // The channel that moved most decides: (10, 20, 30) against (12, 60, 30) counts 40. A change
      // of hue at equal brightness therefore still shows.
      sum += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      ++all;
    }
  }
  return all == 0 ? 0.0 : sum / all;
}

int CountPips(const platform::Image& frame, Region face) {
  const Region r = Clipped(frame, face);
  // Clamped at 0 because two negative sides would multiply to a positive size.
  const int w = std::max(r.right - r.left, 0), h = std::max(r.bottom - r.top, 0);
  std::vector<uint8_t> dark(static_cast<size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      dark[static_cast<size_t>(y * w + x)] = ColourAt(frame, r.left + x, r.top + y).Luma() < 160;
  }
  // Spots of a few pixels at least, joined side by side: a filtered speck is no pip.
  constexpr int kLeastPip = 4;
  int pips = 0;
  std::vector<int> stack;
  for (int start = 0; start < w * h; ++start) {
    if (!dark[static_cast<size_t>(start)]) continue;
    int size = 0;
    stack.assign(1, start);
    // A pixel is cleared when it is pushed, not when it is popped, so it enters the stack once and
    // no later start counts its spot again.
    dark[static_cast<size_t>(start)] = 0;
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      ++size;
      const int x = at % w, y = at / w;
      const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& n : next) {
        // The column must be tested before the index is formed: x - 1 at column 0 would otherwise
        // land on the last pixel of the row above and join two separate spots.
        if (n[0] < 0 || n[0] >= w || n[1] < 0 || n[1] >= h) continue;
        const auto i = static_cast<size_t>(n[1] * w + n[0]);
        if (!dark[i]) continue;
        dark[i] = 0;
        stack.push_back(static_cast<int>(i));
      }
    }
    // A 2x2 spot just counts and three pixels do not. Spots that touch only at a corner stay
    // separate.
    if (size >= kLeastPip) ++pips;
  }
  return pips;
}

std::string CheckOptionMarkers(const platform::Image& frame, const OptionPage& page, uint32_t word) {
  if (std::string bad = FrameProblem(frame); !bad.empty()) return bad;
  std::vector<std::string> problems;
  for (const OptionRow& row : page.rows) {
    const int bandY = OptionMarkerSourceY(row, word);
    for (int c = 0; c < row.choiceCount; ++c) {
      const OptionChoice& choice = row.choices[c];
      if (choice.right > row.markerRight) continue;  // beyond the marker cell: never lit
      // What should be lit follows from the band drawn for this word, not from the selected choice
      // alone, since one band may light several boxes.
      const bool expected = BandLights(page, bandY, row, choice);
      const Region edge = MarkerEdge(row, choice);
      const double share = ShareOf(frame, edge, MarkerLit);
      const std::string where = "page " + std::to_string(page.tab) + " row at y " + std::to_string(row.top) +
                                " choice " + std::to_string(c) + (expected ? " lit" : " dark") + " (mean " +
                                Describe(MeanOf(frame, edge)) + ")";
      // The limits leave a gap on purpose: a share between 10% and 40% fails whether the choice
      // should be lit or dark, so a half-faded marker is not accepted as either.
      problems.push_back(expected ? ExpectShare(where, share, 0.4, 1.0)
                                  : ExpectShare(where, share, 0.0, 0.1));
    }
  }
  return Joined(problems);
}

std::string CheckProfilePanel(const platform::Image& frame, const platform::Image& background) {
  if (std::string bad = FrameProblem(frame); !bad.empty()) return bad;
  const Region panel = Inset(ToRegion(kProfilePanelPlace), 8);
  // The panel is a light card: most of it is far brighter than the dark select behind it.
  const double light = ShareOf(frame, panel, [](Rgb c) { return c.Luma() > 150; });
  std::string problem = ExpectShare("the profile panel's light card at " + Describe(panel), light, 0.5, 1.0);
  // Brightness alone could come from a light background, so the place must also have changed from
  // the frame without the panel.
  const double change = MeanDifference(frame, background, panel);
  if (change < 40)
    problem = Joined({problem, "the profile panel's place differs from the select without it by only " +
                                   std::to_string(static_cast<int>(change))});
  return problem;
}

std::string CheckProfilesDiffer(const platform::Image& one, const platform::Image& other) {
  if (std::string bad = FrameProblem(one); !bad.empty()) return bad;
  // The name, the profile and the hands are the character's own.
  const double change = MeanDifference(one, other, Inset(ToRegion(kProfilePanelPlace), 8));
  // The limit is far below the 40 used for the panel's presence because both frames show the same
  // card and only its contents differ. If a tenth of the pixels change by 40, the mean is 4 and
  // just passes.
  if (change >= 4) return "";
  return "two characters' profile panels differ by only " + std::to_string(change);
}

std::string CheckDiceFaces(const platform::Image& frame, int die1, int die2) {
  if (std::string bad = FrameProblem(frame); !bad.empty()) return bad;
  std::vector<std::string> problems;
  const int held[2] = {die1, die2};
  for (int i = 0; i < 2; ++i) {
    const Region face = ToRegion(kDiePlaces[i]);
    const double ground = ShareOf(frame, Inset(face, 4), [](Rgb c) { return c.Luma() > 200; });
    // Tested before the pips are counted: a face that is dark all over would be one large spot and
    // pass for a die holding 1.
    if (ground < 0.5) {
      problems.push_back("die " + std::to_string(i + 1) + " has no light face at " + Describe(face) + " (" +
                         Percent(ground) + " light)");
      continue;
    }
    const int pips = CountPips(frame, Inset(face, 4));
    if (pips != held[i])
      problems.push_back("die " + std::to_string(i + 1) + " shows " + std::to_string(pips) + " pips, holds " +
                         std::to_string(held[i]));
  }
  return Joined(problems);
}

std::string CheckTableFelt(const platform::Image& frame) {
  if (std::string bad = FrameProblem(frame); !bad.empty()) return bad;
  // Green must lead both other channels, which keeps white and grey out. (30, 90, 50) counts as
  // felt, since 90 is above 40, 55 and 60.
  const double felt =
      ShareOf(frame, {0, 0, 800, 600}, [](Rgb c) { return c.g > 40 && c.g > c.r + 25 && c.g > c.b + 10; });
  return ExpectShare("the table's green felt", felt, 0.2, 1.0);
}

std::string CheckActionBar(const platform::Image& frame, const ActionMenu& menu) {
  if (std::string bad = FrameProblem(frame); !bad.empty()) return bad;
  std::vector<std::string> problems;
  for (int position = 0; position < kActionMenuPositions; ++position) {
    const MenuCommand command = ActionMenuButtonCommand(menu.mode, position);
    if (command == MenuCommand::kNone) continue;
    // The button's place is found by asking the hit test at 400 x 300 points, so the check follows
    // the layout the mouse uses.
    const Region button = BoundsOf(ActionMenuButtonAt, position);
    if (button.right < 0) {
      problems.push_back("no place for the bar's button " + std::to_string(position));
      continue;
    }
    // The strip above the label, inside the button's rounded face.
    const Region face{button.left + 12, button.top + 5, button.right - 12, button.top + 9};
    const bool enabled = menu.enableFlags[menu.mode][position] != 0;
    // A greyed button is never expected to look pointed at, even when the menu's command names it.
    const bool pointed = enabled && menu.command == command;
    const std::string what = "the bar's button " + std::to_string(position) + " at " + Describe(face) +
                             (pointed   ? " pointed"
                              : enabled ? " offered"
                                        : " greyed") +
                             " (mean " + Describe(MeanOf(frame, face)) + ")";
    // Each state has its own colour rule: red well above blue when pointed, blue above red when
    // offered, the two nearly equal when greyed. The greyed rule also asks for some brightness, or
    // a black strip with nothing drawn would pass.
    if (pointed) {
      problems.push_back(
          ExpectShare(what, ShareOf(frame, face, [](Rgb c) { return c.r > c.b + 80; }), 0.6, 1));
    } else if (enabled) {
      problems.push_back(
          ExpectShare(what, ShareOf(frame, face, [](Rgb c) { return c.b > c.r + 40; }), 0.6, 1));
    } else {
      problems.push_back(ExpectShare(
          what, ShareOf(frame, face, [](Rgb c) { return std::abs(c.r - c.b) < 30 && c.Luma() > 30; }), 0.6,
          1));
    }
  }
  return Joined(problems);
}

std::string CheckWinDisplay(const platform::Image& frame) {
  if (std::string bad = FrameProblem(frame); !bad.empty()) return bad;
  // The table under the display is dimmed to 55%: nothing of it reaches the display's bright
  // figures.
  const auto bright = [](Rgb c) { return c.Luma() > 170; };
  // White dimmed to 55% is about 140, below the 170 that counts as bright. The shares asked for
  // are small because figures cover little of their boxes.
  const Region han{64, 416, 144, 448}, points{400, 416, 740, 448};
  return Joined(
      {ExpectShare("the win display's han at " + Describe(han), ShareOf(frame, han, bright), 0.05, 1),
       ExpectShare("the win display's points at " + Describe(points), ShareOf(frame, points, bright), 0.02,
                   1)});
}

std::string CheckDrawNotice(const platform::Image& frame) {
  if (std::string bad = FrameProblem(frame); !bad.empty()) return bad;
  const Region panel = Inset(ToRegion(kDrawNoticePanelPlace), 12);
  const Rgb mean = MeanOf(frame, panel);
  // A navy card with its gold label over the table, which the fade darkens.
  const double navy = ShareOf(frame, panel, [](Rgb c) { return c.b > c.r + 20 && c.b > c.g; });
  // Gold needs blue under half of red and navy needs blue above red, so no pixel counts for both.
  // (220, 180, 60) is gold, as 60 is below 110.
  const double gold = ShareOf(frame, panel, [](Rgb c) { return c.r > 150 && c.g > 100 && c.b < c.r / 2; });
  return Joined(
      {ExpectShare("the draw notice's panel at " + Describe(panel) + " (mean " + Describe(mean) + ")", navy,
                   0.4, 1),
       ExpectShare("the draw notice's label", gold, 0.01, 1)});
}

std::string CheckStandings(const platform::Image& frame) {
  if (std::string bad = FrameProblem(frame); !bad.empty()) return bad;
  // Beside the rows and below the first placed's comment, the background alone.
  const Region beside{470, 220, 680, 340};
  const auto white = [](Rgb c) { return c.r > 235 && c.g > 235 && c.b > 235; };
  const double backgroundWhite = ShareOf(frame, beside, white);
  std::vector<std::string> problems;
  for (int placing = 1; placing <= 4; ++placing) {
    const Region panel = ToRegion(StandingsRowPanel(placing));
    // The name (and points of 30000 and more) are written in white on the row; the background
    // has next to none.
    const double written = ShareOf(frame, panel, white);
    // The floor of 1% decides over a plain background; over a whiter one the row must beat it by
    // half a point, so 2% beside the rows asks for 2.5% on them.
    if (written < 0.01 || written < backgroundWhite + 0.005)
      problems.push_back("the standings row of placing " + std::to_string(placing) + " at " +
                         Describe(panel) + " has " + Percent(written) +
                         " white writing, the background beside it " + Percent(backgroundWhite));
  }
  return Joined(problems);
}

}  // namespace zeq::e2e
