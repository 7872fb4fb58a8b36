// Shared set-up of the rules suites: a zero RoundState, default option words, the silent
// match hooks, four seated Player records and helpers that spell hands.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_options.h"
#include "mahjong/match_hooks.h"
#include "mahjong/player.h"
#include "mahjong/round_state.h"

namespace zeq::test {

// "123m 456p 789s 1122z": digits followed by a suit letter (m characters, p circles,
// s bamboo, z honours 1-4 East..North, 5-7 white, green, red). A '0' digit is a red five.
std::array<TileCode, kHandSlots> ParseHand(std::string_view text);
TileCode Tile(std::string_view text);

// Match hooks that answer from tables and record what the rules asked for.
class RecordingHooks : public MatchHooks {
 public:
  struct Line {
    int32_t characterId;
    CharacterEvent event;
  };
  void CopyDisplayName(int32_t id, char* dest, size_t size) override {
    const auto it = names.find(id);
    if (it == names.end() || size == 0) return;
    std::strncpy(dest, it->second.c_str(), size - 1);
    dest[size - 1] = 0;
  }
  bool GetSpecialYakuIds(int32_t id, std::array<int32_t, 3>& ids) override {
    const auto it = specialIds.find(id);
    if (it == specialIds.end()) return false;
    ids = it->second;
    return true;
  }
  void GetEventLine(int32_t id, CharacterEvent event, int32_t& lineId, char* text, size_t size) override {
    lines.push_back({id, event});
    lineId = static_cast<int32_t>(event);
    std::snprintf(text, size, "line %d", static_cast<int>(event));
  }
  void RenderSpeechBalloon(const Player& player) override { balloons.push_back(player.screenSeat); }
  int PickHandTile() override { return pick; }

  std::map<int32_t, std::string> names;
  std::map<int32_t, std::array<int32_t, 3>> specialIds;
  std::vector<Line> lines;
  std::vector<int32_t> balloons;
  int pick = 0;
};

class RulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRoundState();
    GetGameOptions()->working = kDefaultOptionWords;
    SetMatchHooks(&hooks);
    RoundState& round = GetRoundState();
    for (int i = 0; i < 4; ++i) {
      players[i] = Player{};
      players[i].seatWind = i + 1;
      players[i].seatIndex = i;
      players[i].screenSeat = i;
      players[i].isComputer = i != 0;
      players[i].points = 25000;
      round.players[i] = &players[i];
    }
  }
  void TearDown() override {
    SetMatchHooks(nullptr);
    GetGameOptions()->working = kDefaultOptionWords;
    ResetRoundState();
  }
  uint32_t& Word(int w) { return GetGameOptions()->working[w]; }
  void SetHand(Player& p, std::string_view text) { p.hand = ParseHand(text); }

  RecordingHooks hooks;
  std::array<Player, 4> players{};
};

}  // namespace zeq::test
