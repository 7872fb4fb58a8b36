// The model files the game draws, as the CP932 byte strings the archives hold them under.
#pragma once

namespace zeq {

inline constexpr char kTableModel[] = "table.x";
inline constexpr char kTileModel[] = "\x90\x9D\x94v.x";      // 雀牌.x
inline constexpr char kRiichiStickModel[] = "\x93_\x96_.x";  // 点棒.x
inline constexpr char kDieModel[] =
    "\x83T\x83"
    "C\x83R\x83\x8D.x";  // サイコロ.x
inline constexpr char kDealerMarkerModel[] =
    "\x8B"
    "N\x89\xC6\x83}\x81[\x83N.x";  // 起家マーク.x

}  // namespace zeq
