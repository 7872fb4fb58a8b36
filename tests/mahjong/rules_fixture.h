// Shared set-up of the rules suites: a zero RoundState, default option words, the silent
// match hooks, four seated Player records and helpers that spell hands.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string_view>

#include "engine/game_options.h"
#include "mahjong/match_hooks.h"
#include "mahjong/player.h"
#include "mahjong/round_state.h"

namespace zeq::test {

// "123m 456p 789s 1122z": digits followed by a suit letter (m characters, p circles,
// s bamboo, z honours 1-4 East..North, 5-7 white, green, red). A '0' digit is a red five.
std::array<TileCode, kHandSlots> ParseHand(std::string_view text);
TileCode Tile(std::string_view text);

class RulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRoundState();
    GetGameOptions()->working = kDefaultOptionWords;
    SetMatchHooks(nullptr);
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

  std::array<Player, 4> players{};
};

}  // namespace zeq::test
