// The steps of a person's run of the program that the drives share: the opening, the title's
// buttons, the select and the seating, the match, the reward, the gallery and the exit; and the
// save file read back by its bytes.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_options.h"
#include "tests/e2e/demo_folder.h"
#include "tests/e2e/drive.h"
#include "tests/support/temp_folder.h"

namespace zeq::e2e {

// Under the sanitizers the whole match is too slow to play: they run the short drive.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

// One entry of a character's seen list.
struct SeenPicture {
  int32_t number = 0;
  std::string fileName;
  int32_t size = 0;
  bool operator==(const SeenPicture&) const = default;
};

// What the save file holds, read back by its bytes.
struct SaveContent {
  std::string containerName;
  std::array<uint32_t, kOptionWordCount> words{};
  std::vector<std::string> keys;               // in the blob's directory order
  std::vector<std::vector<SeenPicture>> seen;  // each key's list
};

// The save file in `folder` read back by its bytes; nothing when it does not read.
std::optional<SaveContent> ReadSave(const std::filesystem::path& folder);

class DriveTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(WriteDemoGameFolder(game_.Path())); }

  // The program started in the game folder; the test ends when it cannot make its window.
  bool StartDrive();

  // From the opening scene to the title's buttons.
  void ReachTitleButtons();

  // Hovers a title button, then clicks it.
  void ChooseOnTitle(int choice);

  // The loading scene's last frame, the opening card, then the title's buttons.
  void WatchTheOpening();

  // Whatever screen the last choice opened, back at the title's buttons.
  void BackToTitleButtons();

  // The first four of the roster picked, each pointed at first; then every wind tile and roll
  // of the seating hurried by a click.
  void PickFourAndSeat();

  // Matches from the title's Play until one ends on the reward screen: at most three.
  void PlayUntilRewarded();

  // On the reward screen: the first icon pointed at, its list opened, its first picture
  // unlocked and watched to its end, then the title again.
  void UnlockOnTheReward();

  static constexpr int kWholeMatch = 1000;
  // Plays the match the select has seated: `quitAfterHands` hands, then Quit on the bar and
  // Yes, or the whole match for kWholeMatch.
  void PlayTheMatch(int quitAfterHands);

  // The gallery opened from the title, pointed at, then left by a right click.
  void VisitTheGallery();

  // The gallery opened from the title with the rewarded character pointed at.
  void OpenTheGalleryAtTheRewarded();
  // The rewarded character's list: its first picture's caption is drawn in the seen colour.
  void ExpectTheUnlockedCaptionSeen();
  // The unlocked picture played again from the list, back in the column, then a right click out.
  void ReplayInTheGallery();
  // A right click in the column, then the title's buttons.
  void LeaveTheGallery();

  // The title's options: opened, a choice clicked on a page, closed by a button (3 OK, 4 Cancel).
  void OpenOptions();
  void ChooseOption(int tab, uint32_t mask, int choice);
  void CloseOptions(int button);
  // The choice the marker of a page's row shows for the working words.
  static int ShownChoice(int tab, uint32_t mask);

  // Exit on the title, then the exit fade to the program's end.
  void ExitFromTitle();

  testing::TempFolder game_;
  std::unique_ptr<Drive> drive_;
  // The folder holds every demo picture, so the frames are read for them; a damaged folder
  // shows what it can.
  bool readFrames_ = true;
  // What the reward unlocked: the character and the entry its seen list gains.
  int32_t rewarded_ = -1;
  std::string rewardedKey_;
  SeenPicture unlocked_;
  int matches_ = 0;
};

}  // namespace zeq::e2e
