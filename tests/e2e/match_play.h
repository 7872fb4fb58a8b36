// The human's seat at the table played through the drive's mouse: draws by clicks, discards by
// clicking the tile where the camera shows it, every offer on the action bar answered (wins
// taken, riichi declared, calls declined), balloons and notices clicked away.
#pragma once

#include <cstdint>
#include <string>

#include "tests/e2e/drive.h"

namespace zeq::e2e {

struct MatchPlay {
  int hands = 0;
  int discards = 0;
  int wins = 0;      // ron and tsumo taken by the human
  int riichi = 0;    // declared by the human
  int declined = 0;  // calls passed over with Cancel
  int drawnFrames = 0;
  bool sawBar = false;
  bool sawWinOrDraw = false;
  bool sawWinDisplay = false;
  bool sawDrawNotice = false;
  bool sawStandings = false;
  std::string failure;  // empty while every check holds
};

// The client point where the camera shows the centre of the human's hand slot `slot` (1..14),
// (-1, -1) when that slot holds no tile.
Point HandSlotPoint(int slot);

// Plays until the match hands over to the reward screen or ends (the screen machine is back
// at the title), `quitAfterHands` hands have ended (then Quit on the bar and Yes), or `limit`
// steps. Points plus riichi sticks are checked at every hand's end; with `readFrames` the
// table, the bar, the win and draw displays and the standings are read from the frames too.
MatchPlay PlayMatch(Drive& drive, int quitAfterHands, int limit, bool readFrames = true);

}  // namespace zeq::e2e
