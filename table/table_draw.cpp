// The frame of each state. Drawing only reads the Table; the frames themselves are installed
// by the match's drawing (TableFrames), the reward frame is the Table's own.
#include "table/reward_frame.h"
#include "table/table.h"
#include "table/table_services.h"

namespace zeq {
namespace {

constexpr float kWinPanelsHidden = 0.0f;
constexpr float kWinPanelsShown = 0.75f;

}  // namespace

void Table::Draw() {
  TableFrames& frames = GetTableFrames();
  // The bar open or sliding away holds the state machine: its frame is the table's whatever
  // state is waiting.
  if (ActionBarHoldsTable()) {
    frames.DrawTableFrame();
    return;
  }
  switch (state) {
    case TableState::kFadeIn: frames.DrawFadeInFrame(); break;
    case TableState::kWinShow:
    case TableState::kWinFadeIn: frames.DrawWinFrame(kWinPanelsHidden); break;
    case TableState::kWinSettled:
    case TableState::kWinScores:
    case TableState::kHandEnd: frames.DrawWinFrame(kWinPanelsShown); break;
    case TableState::kWinFadeOut: frames.DrawWinFadeOutFrame(); break;
    case TableState::kStandings: frames.DrawStandingsFrame(); break;
    case TableState::kStandingsOut: frames.DrawStandingsOutFrame(); break;
    case TableState::kReward: DrawRewardFrame(); break;
    case TableState::kRulesView: frames.DrawRulesFrame(); break;
    case TableState::kAbortiveShow:
    case TableState::kAbortiveFadeIn:
    case TableState::kAbortiveFadeOut: frames.DrawAbortiveFrame(); break;
    case TableState::kExhaustiveShow:
    case TableState::kExhaustiveFadeIn:
    case TableState::kExhaustiveScores:
    case TableState::kExhaustiveFadeOut: frames.DrawExhaustiveFrame(); break;
    case TableState::kFadeOut: frames.DrawTableFadeFrame(); break;
    default: frames.DrawTableFrame(); break;
  }
}

}  // namespace zeq
