/*
 * Runs the real table without a window, from a state that is the same for each test. The
 * constructor sets clock, random source, options, input and round state and installs the
 * recorders; the destructor takes them out again. In between, a test feeds mouse events into the
 * input state and calls Step, which lets the table act on them. SeatMatch comes before the steps
 * when a test needs a match with chosen characters and rolls.
 */
#include "tests/table_driver/table_harness.h"

#include <cstring>

#include "engine/archive.h"
#include "engine/input_state.h"
#include "engine/sound_player.h"
#include "mahjong/round.h"
#include "mahjong/round_state.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/random.h"
#include "table/action_menu.h"
#include "table/confirm_dialog.h"

namespace zeq::test {

// strncpy writes no terminator when the name fills the buffer, so the last byte is set by hand.
// destSize must be at least 1.
void RecordingHooks::CopyDisplayName(int32_t characterId, char* dest, size_t destSize) {
  const std::string name = "Seat" + std::to_string(characterId);
  std::strncpy(dest, name.c_str(), destSize - 1);
  dest[destSize - 1] = 0;
}

// An odd id such as 3 gets {3, 13, 43}; for an even one `ids` is left untouched.
bool RecordingHooks::GetSpecialYakuIds(int32_t characterId, std::array<int32_t, 3>& ids) {
  // Two characters hold special yaku, so the rules' special tests run in the matches too.
  if (characterId % 2 != 1) return false;
  ids = {characterId, characterId + 10, characterId + 40};
  return true;
}

void RecordingHooks::GetEventLine(int32_t characterId, CharacterEvent event, int32_t& lineId, char* text,
                                  size_t textSize) {
  // asked_ counts across all characters and events: with speakEvery 3, the third and sixth
  // requests get a line. A skipped request leaves lineId and text as they were.
  if (speakEvery <= 0 || ++asked_ % speakEvery != 0) return;
  lines.emplace_back(characterId, event);
  lineId = static_cast<int32_t>(event);
  std::snprintf(text, textSize, "line %d of %d", static_cast<int>(event), static_cast<int>(characterId));
}

void RecordingServices::ThrowDice() {
  ++throws;
  TableServices::ThrowDice();
}

int RecordingServices::PictureCount(int32_t characterId) {
  const auto found = pictures.find(characterId);
  return found == pictures.end() ? 0 : found->second;
}

void RecordingServices::EnterRewardScreen(int count, const int32_t* characterIds) {
  rewards.emplace_back(characterIds, characterIds + count);
  // Restarting the count makes each reward screen answer 0, 0 and then 10.
  rewardUpdates = 0;
}

TableHarness::TableHarness(uint32_t clockStartMs) {
  platform::UseManualClock(clockStartMs);
  platform::SeedRandom(clockStartMs);
  *GetGameOptions() = GameOptions{};
  *GetInputState() = InputState{};
  GetInputState()->hidden = 0;
  DeleteTable();
  DeleteActionMenu();
  GetConfirmDialog()->state = kConfirmDialogHidden;
  ResetRoundState();
  SetMatchHooks(&hooks);
  SetTableServices(&services);
  SetTableFrames(&frames);
  // Fetched last, so the new table starts with the cleared state and the recorders in place.
  table_ = GetTable();
}

TableHarness::~TableHarness() {
  // The recorders are members of this harness, so the table goes while they still exist, and the
  // global pointers to them are cleared before they do.
  DeleteTable();
  DeleteConfirmDialog();
  DeleteInputState();
  DeleteGameOptions();
  SetMatchHooks(nullptr);
  SetTableServices(nullptr);
  SetTableFrames(nullptr);
  ResetRoundState();
  // The sounds the table played opened the archive reader on this folder: the next test may
  // run on another one.
  GetSoundPlayer()->Shutdown();
  DeleteArchive();
  platform::UseSystemClock();
}

void TableHarness::MoveTo(int x, int y) {
  platform::Event e;
  e.type = platform::EventType::kMouseMove;
  e.x = x;
  e.y = y;
  GetInputState()->Receive(e);
}

void TableHarness::Click(platform::MouseButton button) {
  platform::Event e;
  e.button = button;
  e.type = platform::EventType::kButtonDown;
  GetInputState()->Receive(e);
  e.type = platform::EventType::kButtonUp;
  GetInputState()->Receive(e);
}

void TableHarness::LeftClickAt(int x, int y) {
  MoveTo(x, y);
  Click(platform::MouseButton::kLeft);
}

int TableHarness::Step() {
  // The table must see the clicks before EndStep clears them. The clock moves last: from a start
  // of 1000, the first Update runs at 1000 and the second at 1030.
  const int result = table_->Update();
  GetInputState()->EndStep();
  platform::AdvanceManualClock(kStepMs);
  return result;
}

void TableHarness::SeatMatch(const std::array<int32_t, 4>& characters, int firstRoll, int secondRoll) {
  Table& t = *table_;
  for (int i = 0; i < 4; ++i) {
    t.players[i].characterId = characters[i];
    SetPlayerCharacter(characters[i], t.players[i]);
  }
  t.StartMatch();
  t.ShuffleSeatWinds();
  for (int i = 0; i < 4; ++i) SetSeatWindFromTile(GetRoundState().seatDrawWinds[i], t.players[i]);
  t.RotateSeatWinds(firstRoll);
  t.RotateSeatWinds(secondRoll);
  t.SetRelativeSeats();
}

void SetOptionField(int word, uint32_t mask, uint32_t value) {
  uint32_t& w = GetGameOptions()->working[word];
  // `value` must already be shifted into place; bits outside the mask are dropped. Word 0xF5 with
  // mask 0xF0 and value 0x3F becomes 0x35.
  w = (w & ~mask) | (value & mask);
}

}  // namespace zeq::test
