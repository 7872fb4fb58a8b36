#include "tests/e2e/match_play.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/app_state.h"
#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/model_cache.h"
#include "engine/model_names.h"
#include "engine/scene_manager.h"
#include "engine/x_model.h"
#include "mahjong/cpu_player.h"
#include "mahjong/hand_helpers.h"
#include "mahjong/round_state.h"
#include "mahjong/tile.h"
#include "platform/draw_device.h"
#include "table/action_menu.h"
#include "table/confirm_dialog.h"
#include "table/hand_tile_pick.h"
#include "table/table.h"
#include "table/table_services.h"
#include "tests/e2e/pixel_checks.h"
#include "tests/table_driver/table_invariants.h"

namespace zeq::e2e {
namespace {

using platform::MouseButton;
using platform::Vec3;

// Where the pointer rests when it points at nothing: above the hand and the bar.
constexpr int kRestX = 400, kRestY = 200;
constexpr int kAboveBarX = 400, kAboveBarY = 540;

bool InTileSuit(TileCode tile) {
  switch (SuitOf(tile)) {
    case kSuitDragon:
    case kSuitWind:
    case kSuitBamboo:
    case kSuitCircles:
    case kSuitCharacters: return true;
    default: return false;
  }
}

bool Speaking(const Table& table) {
  return std::any_of(table.players.begin(), table.players.end(),
                     [](const Player& p) { return p.speechText[0] != 0; });
}

// The bar's button centre of `command` when it is offered, else (-1, -1).
Point OfferedButton(MenuCommand command) {
  const ActionMenu& menu = *GetActionMenu();
  for (int position = 0; position < kActionMenuPositions; ++position) {
    if (ActionMenuButtonCommand(menu.mode, position) != command) continue;
    if (menu.enableFlags[menu.mode][position] == 0) return {};
    return FindPoint(ActionMenuButtonAt, position);
  }
  return {};
}

// The hand slot a computer in the human's seat would throw from: its aim chosen at the first
// discard of the hand and kept, the tile its aim values least. The choice is made on a copy, so
// the table's own record is only read; the slot returned is the human's slot of that tile.
class DiscardChoice {
 public:
  int Slot(const Player& human) {
    auto copy = std::make_unique<Player>(human);
    if (CountDiscards(human) == 0 || aim_ == nullptr) {
      ChooseCpuAim(*copy);
      aim_ = std::make_unique<Player>(*copy);
    }
    copy->cpuAim = aim_->cpuAim;
    copy->aimSuit = aim_->aimSuit;
    copy->threeColourTargets = aim_->threeColourTargets;
    const int sorted = ScoreDiscardsForAim(*copy);
    const TileCode tile = copy->hand[static_cast<size_t>(sorted)];
    for (int i = kHandSlots; i >= 1; --i) {
      if (human.hand[static_cast<size_t>(i - 1)] == tile) return i;
    }
    return 0;
  }

 private:
  std::unique_ptr<Player> aim_;
};

// The first fault the frames show is kept; later ones would only repeat it.
void Note(MatchPlay& play, const std::string& problem) {
  if (!problem.empty() && play.failure.empty()) play.failure = problem;
}

}  // namespace

Point HandSlotPoint(int slot) {
  const Player* human = GetRoundState().players[0];
  platform::DrawDevice* device = GetDrawDevice();
  if (human == nullptr || device == nullptr || slot < 1 || slot > kHandSlots) return {};
  if (!InTileSuit(human->hand[slot - 1])) return {};
  const XModel& tile = *GetModelCache()->Get(kTileModel)->model;
  const float width = std::fabs(tile.boxMax.x - tile.boxMin.x);
  int before = 0;
  for (int i = 0; i < slot - 1; ++i) before += InTileSuit(human->hand[i]) ? 1 : 0;
  const Vec3 lift{-24.4f + width * static_cast<float>(before), std::fabs(tile.boxMin.y - tile.boxMax.y),
                  -30.0f};
  const Vec3 centre = (tile.boxMin + tile.boxMax) * 0.5f + lift;
  const platform::Mat4 viewProjection =
      GetGraphicsDevice()->viewMatrix * device->GetTransform(platform::TransformKind::kProjection);
  const Vec3 ndc = platform::TransformCoord(centre, viewProjection);
  return {static_cast<int>(std::lround((ndc.x + 1.0f) * 400.0f)),
          static_cast<int>(std::lround((1.0f - ndc.y) * 300.0f))};
}

MatchPlay PlayMatch(Drive& drive, int quitAfterHands, int limit, bool readFrames) {
  MatchPlay play;
  // A check of the frame last drawn, when the frames are read.
  const auto read = [&](const auto& check) {
    if (readFrames) Note(play, check(drive.Frame()));
  };
  Table& table = *GetTable();
  const int64_t total = test::PointTotal(GetRoundState());
  TableState previous = table.state;
  DiscardChoice choice;
  for (int step = 0; step < limit && drive.Running() && drive.Screen() == ScreenId::Match; ++step) {
    const TableState s = table.state;
    if (s != previous &&
        (s == TableState::kWinShow || s == TableState::kAbortiveShow || s == TableState::kExhaustiveShow)) {
      ++play.hands;
    }
    // Once a hand's payments are made: at the next deal or the standings.
    if (s != previous && (s == TableState::kDiceAndDeal || s == TableState::kStandings) &&
        test::PointTotal(GetRoundState()) != total && play.failure.empty()) {
      play.failure = "points plus sticks changed by the end of hand " + std::to_string(play.hands);
    }
    previous = s;
    if (s == TableState::kReward) return play;
    const ActionMenu& menu = *GetActionMenu();
    if (menu.openRequest != 0) {
      if (menu.fullyOpen == 0) {
        drive.Step();
        continue;
      }
      // The bar read with the pointer just above it, where the human's own score panel gives
      // way to it as it does for a person reaching for a button.
      drive.MoveTo(kAboveBarX, kAboveBarY);
      drive.Step();
      if (menu.openRequest == 0 || menu.fullyOpen == 0) continue;
      read(CheckTableFelt);
      read([&](const platform::Image& frame) { return CheckActionBar(frame, menu); });
      if (!play.sawBar) drive.SaveScreen("08-table-bar");
      play.sawBar = true;
      if (play.hands >= quitAfterHands) {
        const Point quit = OfferedButton(MenuCommand::kQuit);
        if (quit.x >= 0) {
          drive.Click(quit.x, quit.y);
          continue;
        }
      }
      bool pressed = false;
      for (MenuCommand wanted : {MenuCommand::kRon, MenuCommand::kTsumo, MenuCommand::kRiichi}) {
        const Point button = OfferedButton(wanted);
        if (button.x < 0) continue;
        drive.Click(button.x, button.y);
        if (wanted == MenuCommand::kRiichi)
          ++play.riichi;
        else
          ++play.wins;
        pressed = true;
        break;
      }
      if (!pressed) {
        drive.RightClick(kRestX, kRestY);
        ++play.declined;
      }
      continue;
    }
    if (Speaking(table) && s != TableState::kStandings) {
      drive.Click(kRestX, kRestY);
      continue;
    }
    switch (s) {
      case TableState::kHumanDraw:
        // The quit is on the bar, which a right click opens at the human's own draw.
        if (play.hands >= quitAfterHands)
          drive.RightClick(kRestX, kRestY);
        else
          drive.Click(kRestX, kRestY);
        break;
      case TableState::kHumanDiscard:
      case TableState::kRiichiDiscard: {
        // The tile a computer would throw; a riichi discard takes the last slot the declaration
        // allows.
        const Player& h = table.Human();
        int slot = s == TableState::kHumanDiscard && h.riichi == 0 ? choice.Slot(h) : 0;
        for (int i = kHandSlots; i >= 1 && slot == 0; --i) {
          if (!InTileSuit(h.hand[i - 1])) continue;
          if (s == TableState::kRiichiDiscard &&
              std::none_of(h.riichiDiscards.begin(), h.riichiDiscards.end(),
                           [&](TileCode d) { return d != 0 && KindOf(d) == KindOf(h.hand[i - 1]); }))
            continue;
          slot = i;
        }
        const Point at = HandSlotPoint(slot);
        drive.MoveTo(at.x, at.y);
        drive.Step();
        if (PickHandTile() != slot) {
          if (play.failure.empty())
            play.failure = "the tile the camera shows at a point is not the one picked there";
          return play;
        }
        drive.Click(at.x, at.y);
        ++play.discards;
        break;
      }
      case TableState::kWinSettled:
        // The fade has reached the ending's level and the display shows over the table.
        if (!play.sawWinDisplay) {
          read(CheckWinDisplay);
          drive.SaveScreen("09-win-display");
        }
        play.sawWinDisplay = play.sawWinOrDraw = true;
        drive.Click(kRestX, kRestY);
        break;
      case TableState::kExhaustiveScores:
      case TableState::kAbortiveFadeOut:
        // The first frame past the fade-in shows the notice at its full level.
        if (!play.sawDrawNotice && table.fadeLevel > 40) {
          read(CheckDrawNotice);
          drive.SaveScreen("09-draw-notice");
          play.sawDrawNotice = play.sawWinOrDraw = true;
        }
        if (s == TableState::kAbortiveFadeOut)
          drive.Step();
        else
          drive.Click(kRestX, kRestY);
        break;
      case TableState::kWinShow:
      case TableState::kWinFadeIn:
      case TableState::kWinScores:
      case TableState::kAbortiveShow:
      case TableState::kAbortiveFadeIn:
      case TableState::kExhaustiveShow:
      case TableState::kExhaustiveFadeIn: drive.Click(kRestX, kRestY); break;
      case TableState::kStandings:
        // The rows show once the standings' scene has faded the background in.
        if (!GetSceneManager()->IsAtEnd(kStandingsScene)) {
          drive.Step();
          break;
        }
        if (!play.sawStandings) {
          read(CheckStandings);
          drive.SaveScreen("10-standings");
        }
        play.sawStandings = true;
        drive.Click(kRestX, kRestY);
        break;
      case TableState::kQuitConfirm: {
        const Point yes = FindPoint(ConfirmDialogButtonAt, kConfirmYes);
        drive.Click(yes.x, yes.y);
        break;
      }
      default:
        // The dice and the other waits show the click-to-continue pointer.
        if (GetInputState()->cursorKind == kCursorClickToContinue) {
          drive.Click(kRestX, kRestY);
        } else {
          drive.Step(s != TableState::kComputerWait && s != TableState::kComputerDiscard);
        }
        break;
    }
  }
  return play;
}

}  // namespace zeq::e2e
