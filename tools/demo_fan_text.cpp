/*
 * Supplies the favourite hand texts and lays them out as a fixed run of lines, where position
 * alone tells which hand a line belongs to.
 */
#include "tools/demo_fan_text.h"

#include <string>

namespace zeq::tools {

const std::vector<DemoFavouriteHand>& DemoFavouriteHands() {
  static const std::vector<DemoFavouriteHand> hands = {
      {1, "裸単騎ツモ　1翻", "4回鳴いて残した1枚の単騎待ちを、自分で引いて和了る。"},
      {2, "裸単騎ロン　1翻", "4回鳴いて残した1枚の単騎待ちを、他家の捨て牌で和了る。"},
      {3, "八萬和了　1翻", "和了牌が八萬。"},
      {5, "白と三索　1翻から", "白の面子がある手。面子の中の三索1枚ごとに1翻増える。"},
      {8, "八と九　1翻", "門前で八の雀頭と九の暗刻、和了牌の暗刻を持ち、八で和了る。"},
      {12, "東と發　1翻", "東の刻子と發の刻子がそろった手。"},
      {15, "一筒と白　1翻", "一筒の刻子と白の刻子がそろった手。"},
      {20, "二暗刻　1翻", "暗刻を2つ以上持って和了る。"},
      {27, "二色だけ　1翻", "字牌を使わず、数牌2種類だけで作った手。"},
      {30, "三色一気通貫　門前2翻・鳴き1翻", "123・456・789の順子を、それぞれ違う色でそろえる。"},
      {33, "二つ飛びの刻子　2翻", "同じ色で2つ飛びの刻子が3つ（一・三・五など）。"},
      {40, "三色ずらし順子　2翻", "色違いの順子3つが1つずつずれている（123萬・234筒・345索など）。"},
      {44, "發と風と偶数筒子　2翻", "發、風牌、二・四・八筒だけで作った手。"},
      {50, "三元七対子　3翻", "白・發・中の対子を含む七対子。"},
      {54, "小さな合計　3翻", "字牌なしで、数牌の数字の合計が19以下。"},
      {60, "三五七の刻子　4翻", "三・五・七の数牌だけで作った対々和。"},
      {71, "三元と東南と一五九索　役満", "鳴いた順子なしで、三元牌・東・南・一五九索だけで作った手。"},
  };
  return hands;
}

std::vector<std::string> DemoFanTextLines() {
  std::vector<std::string> lines = {"得意役一覧", "キャラクターが得意とする役の説明"};
  const auto& hands = DemoFavouriteHands();
  for (int m = 1; 2 * m + 1 < kDemoFanTextLines; ++m) {
    const DemoFavouriteHand* hand = nullptr;
    for (const DemoFavouriteHand& h : hands) {
      if (h.id == m) hand = &h;
    }
    if (hand != nullptr) {
      lines.push_back(hand->heading);
      lines.push_back(hand->description);
    } else {
      // Ids without an entry still need two lines, or every later hand would shift out of its
      // place.
      lines.push_back("得意役 " + std::to_string(m));
      lines.push_back("説明はまだありません。");
    }
  }
  return lines;
}

}  // namespace zeq::tools
