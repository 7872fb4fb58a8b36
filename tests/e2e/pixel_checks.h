// What the drive sees in a frame: each check takes the frame read back from the window (and what
// the program's state says should be on it) and answers what is wrong in words, or "" when the
// frame shows it. Every check reads regions and their colour statistics with tolerances, never
// single pixels, so the pointer drawn over a control or a filtered edge does not decide it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/image.h"

namespace zeq {
struct ActionMenu;
struct OptionPage;
}  // namespace zeq

namespace zeq::e2e {

// Right and bottom exclusive.
struct Region {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct Rgb {
  int r = 0, g = 0, b = 0;
  int Luma() const { return (299 * r + 587 * g + 114 * b) / 1000; }
};

// The share (0..1) of the region's pixels for which `test` holds; 0 for a region off the frame.
double ShareOf(const platform::Image& frame, Region region, const std::function<bool(Rgb)>& test);
// The mean colour of the region.
Rgb MeanOf(const platform::Image& frame, Region region);
// The mean over the region of the largest channel difference between two frames.
double MeanDifference(const platform::Image& a, const platform::Image& b, Region region);

// The pips on a die face drawn in `face`: the separate dark spots on its light ground.
int CountPips(const platform::Image& frame, Region face);

// Every row of the options page `page` shows the marker of the value `word` holds, and no
// other choice of the row is lit.
std::string CheckOptionMarkers(const platform::Image& frame, const OptionPage& page, uint32_t word);

// The character select's profile panel is drawn where the layout puts it: light and unlike the
// same place in `background` (the select with nobody pointed at).
std::string CheckProfilePanel(const platform::Image& frame, const platform::Image& background);
// Two frames pointing at different characters show different panels.
std::string CheckProfilesDiffer(const platform::Image& one, const platform::Image& other);

// The seating's two dice show the faces the select holds.
std::string CheckDiceFaces(const platform::Image& frame, int die1, int die2);

// The table is drawn: a good part of the frame is the felt's green.
std::string CheckTableFelt(const platform::Image& frame);
// The fully open bar shows each of its buttons enabled, pointed or greyed as the menu holds.
std::string CheckActionBar(const platform::Image& frame, const ActionMenu& menu);
// A win's display over the dimmed table: its han and points rows are drawn.
std::string CheckWinDisplay(const platform::Image& frame);
// A draw's notice over the dimmed table: its panel is drawn where the notices go.
std::string CheckDrawNotice(const platform::Image& frame);
// The standings: a row panel for each of the four placings, unlike the background beside them.
std::string CheckStandings(const platform::Image& frame);

}  // namespace zeq::e2e
