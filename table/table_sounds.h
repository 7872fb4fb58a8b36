// The sounds of the match's events.
#pragma once

namespace zeq {

constexpr char kHumanTsumoSound[] = "zeq_wav01.wav";
// A ron, and a computer's self-drawn win.
constexpr char kWinSound[] = "zeq_wav02.wav";
constexpr char kRiichiSound[] = "zeq_wav03.wav";
constexpr char kPonSound[] = "zeq_wav04.wav";
constexpr char kChiSound[] = "zeq_wav05.wav";
constexpr char kKanSound[] = "zeq_wav06.wav";
// A draw from the wall and a discard.
constexpr char kTileSound[] = "zeq_wav09.wav";

void PlayTableSound(const char* name);

}  // namespace zeq
