/*
 * Brings one options page to the front with a click on its tab head, waits out the cross-fade,
 * then saves the frame and has its markers checked. Each step that fails returns its own text, and
 * an empty string means the page passed.
 */
#include "tests/e2e/options_steps.h"

#include "engine/game_options.h"
#include "engine/option_pages.h"
#include "tests/e2e/pixel_checks.h"

namespace zeq::e2e {
namespace {

constexpr int kPageFadeSteps = 40;

std::string MarkersOf(const Drive& drive, const OptionPage& page) {
  const std::string problem = CheckOptionMarkers(drive.Frame(), page, GetGameOptions()->working[page.word]);
  return problem.empty() ? "" : "the options' markers: " + problem;
}

}  // namespace

std::string VisitOptionPage(Drive& drive, int tab) {
  const OptionPage* page = FindOptionPage(tab);
  const GameOptions& options = *GetGameOptions();
  // `options` is a reference, so the tab read again after the click is the live one.
  if (page == nullptr || options.screenState != 2)
    return "no options page " + std::to_string(tab) + " to open";
  if (options.currentTab != tab) {
    const platform::RectI head = OptionTabRect(tab);
    drive.Click((head.left + head.right) / 2, (head.top + head.bottom) / 2);
    if (options.currentTab != tab) return "the tab head did not open page " + std::to_string(tab);
  }
  // Pages cross-fade: the one left behind must be gone before the markers are read.
  const auto alone = [&] {
    // Tabs count from 1 and panel values from 0: tab 3 needs panelValues[2] at 100 and the others
    // at 0.
    for (int t = 1; t <= kOptionTabCount; ++t) {
      if (options.panelValues[t - 1] != (t == tab ? 100 : 0)) return false;
    }
    return true;
  };
  if (!drive.StepUntil(alone, kPageFadeSteps, true))
    return "page " + std::to_string(tab) + " never faded in alone";
  // Saved before the markers are read, so a marker failure still leaves its picture.
  drive.SaveScreen("04-options-" + std::to_string(tab));
  return MarkersOf(drive, *page);
}

}  // namespace zeq::e2e
