// Who the demo characters are: names, profiles, special hands, colours, lines and pictures.
// Line faces: 0 calm, 1 glad, 2 surprised, 3 vexed. Placeholders: \chara(0) one of the others
// at the table, (1) the speaker, (2) the player before, (3) the one opposite, (4) the player
// after, (5) the character the reward screen shows.
#include "tools/demo_characters.h"

namespace zeq::tools {
namespace {

// The top byte of a picture number is its group, so adding this to 0..4 gives
// 0x01000000..0x01000004, which cannot collide with the first group's plain 0..5.
constexpr int32_t kGroup2 = 0x01000000;

// Leaves the colours at 0 and both lists empty, so each function below has to fill in what its
// character needs. The plan keeps bare pointers and copies no text, so pass string literals or
// other storage that outlives the cast.
DemoCharacterPlan Plan(const char* folder, const char* displayName, const char* latinName,
                       const char* profile, std::array<int32_t, 3> specialIds) {
  DemoCharacterPlan s;
  s.folder = folder;
  s.displayName = displayName;
  s.latinName = latinName;
  s.profile = profile;
  s.specialIds = specialIds;
  return s;
}

DemoCharacterPlan Akane() {
  DemoCharacterPlan s = Plan("akane", "朱音", "Akane", "商店街の元気な看板娘。速攻が信条。", {1, 12, 30});
  // The top byte of each colour is its opacity, 0xFF for solid. The colours reach beyond the face:
  // clothes also tints the portrait's body and collar and the emblem's disc, and eyes colours the
  // spark in each scene.
  s.skin = 0xFFF6D7C3, s.hair = 0xFFC0392B, s.eyes = 0xFF6B2A1A, s.clothes = 0xFFE67E22;
  // An entry is the event number, the usual line and the rare line, with the face before each
  // text: event 2 uses face 1 as a rule and face 2 in the rare line. The event number indexes the
  // character's event table directly, so it must be one the table has. Keep the set equal to
  // kDemoLineEvents, which has no 11. Placeholders are stored unexpanded.
  s.lines = {
      {0, {0, "よし、テンパイ！"}, {1, "あと一枚で決まりだよ！"}},
      {1, {3, "ノーテンかぁ……。"}, {0, "次は負けないから。"}},
      {2, {1, "ポン！"}, {2, "\\chara(2)さん、それもらうね！"}},
      {3, {1, "チー！"}, {0, "流れはこっちだよ。"}},
      {4, {2, "カン！"}, {1, "ドラ、来い来い！"}},
      {5, {1, "リーチ！"}, {2, "\\chara(0)さん、覚悟してね！"}},
      {6, {1, "ツモ！"}, {1, "やったね、自分で引いた！"}},
      {7, {1, "ロン！"}, {2, "\\chara(3)さん、ごめんね！"}},
      {8, {1, "一番だよ、やった！"}, {1, "\\chara(1)の勝ち！"}},
      {9, {3, "うう、最下位……。"}, {0, "次は絶対勝つ！"}},
      {10, {2, "流し満貫！"}, {1, "捨て牌で勝っちゃった！"}},
      {12, {3, "うそ、振り込んだ！"}, {2, "そこ待ちだったの？"}},
      {28, {1, "見せてあげる！"}, {0, "特別だからね。"}},
      {29, {0, "\\chara(5)の絵だよ。"}, {1, "よく見てね！"}},
  };
  // Position, not the number field, names the file: the first entry becomes akane_01.pg8, so
  // inserting or reordering entries renames the scenes after it.
  s.pictures = {
      {0, "夕暮れの商店街", "閉店後の静かな通り。", "今日もお疲れさま！", DemoScript::kMessages, 0xFFE8A060,
       0xFF6A4A3A},
      {1, "夏祭りの夜", "提灯が揺れている。", "一緒に回ろうよ！", DemoScript::kLoopBehindMessage, 0xFF203060,
       0xFF402030},
      {2, "早朝の特訓", "点棒を数える練習。", "もっと速く！", DemoScript::kGauges, 0xFFA0D0F0, 0xFF508040},
  };
  return s;
}

// Builds the pictures in two loops, six in group 0 and five in group 1. No other character's
// numbers span two groups, and the files run from shizuku_01.pg8 to shizuku_11.pg8.
DemoCharacterPlan Shizuku() {
  DemoCharacterPlan s = Plan("shizuku", "雫", "Shizuku", "図書館の司書。静かに牌を読む。", {5, 20, 54});
  s.skin = 0xFFF3E0D8, s.hair = 0xFF2C3E70, s.eyes = 0xFF1A2A50, s.clothes = 0xFF5D7FA3;
  s.lines = {
      {0, {0, "……聴牌です。"}, {1, "計算どおりです。"}},
      {1, {0, "不聴です。"}, {3, "読み違えましたね。"}},
      {2, {0, "ポン。"}, {0, "\\chara(4)さんの番を飛ばします。"}},
      {3, {0, "チー。"}, {1, "\\chara(2)さん、ありがとう。"}},
      {4, {2, "……カン。"}, {0, "嶺上牌をいただきます。"}},
      {5, {0, "リーチします。"}, {1, "静かにお待ちください。"}},
      {6, {1, "ツモ。"}, {1, "予想どおりの一枚です。"}},
      {7, {0, "ロンです。"}, {2, "\\chara(0)さん、それです。"}},
      {8, {1, "一位、ですね。"}, {1, "本の続きが読めます。"}},
      {9, {3, "四位……不覚です。"}, {0, "次は読み切ります。"}},
      {10, {2, "流し満貫、成立です。"}, {1, "珍しい記録ですね。"}},
      {12, {2, "……通りませんでしたか。"}, {3, "迂闊でした。"}},
      {28, {0, "お見せしましょう。"}, {1, "秘蔵の一枚です。"}},
      {29, {0, "\\chara(5)の頁です。"}, {1, "ゆっくりどうぞ。"}},
  };
  // Cycled by index so that neighbouring pictures run different scripts: the first loop starts
  // with kMessages, the second, offset by one, with kLoopBehindMessage.
  const DemoScript scripts[] = {DemoScript::kMessages, DemoScript::kLoopBehindMessage, DemoScript::kGauges};
  const char* spring[] = {"春の書架", "窓辺の午後", "雨の閲覧室", "古い地図", "栞の花", "閉館の鐘"};
  const char* winter[] = {"冬の書庫", "暖炉の前", "雪の帰り道", "星の図鑑", "年の終わり"};
  for (int i = 0; i < 6; ++i) {
    // Each picture adds 0x0A to the sky's red and 0x06 to its green. At i = 5 the sky is
    // 0xFFC2CEE0; no byte passes 0xFF, so nothing carries into the next channel. Check that again
    // before lengthening the list.
    s.pictures.push_back({i, spring[i], "頁をめくる音がする。", "静かに、読みましょう。", scripts[i % 3],
                          0xFF90B0E0 + static_cast<uint32_t>(i) * 0x0A0600, 0xFF405070});
  }
  for (int i = 0; i < 5; ++i) {
    // These skies darken instead, by 8 per channel and picture: i = 4 gives 0xFFB0B8C8, with no
    // borrow between bytes. Header numbers restart within the group while positions go on from 6,
    // so the first file here is shizuku_07.pg8.
    s.pictures.push_back({kGroup2 + i, winter[i], "外は雪が降っている。", "温かいお茶をどうぞ。",
                          scripts[(i + 1) % 3], 0xFFD0D8E8 - static_cast<uint32_t>(i) * 0x080808,
                          0xFFE8ECF0});
  }
  return s;
}

DemoCharacterPlan Tetsuo() {
  DemoCharacterPlan s = Plan("tetsuo", "鉄男", "Tetsuo", "町工場の親方。役満しか狙わない。", {2, 44, 71});
  s.skin = 0xFFE0B090, s.hair = 0xFF303030, s.eyes = 0xFF202020, s.clothes = 0xFF2E6B3A;
  s.lines = {
      {0, {0, "張ったぞ。"}, {1, "ここからが勝負だ。"}},
      {1, {3, "ちっ、ノーテンだ。"}, {0, "まあ、こんな日もある。"}},
      {2, {0, "ポンだ！"}, {1, "\\chara(3)、甘いぞ。"}},
      {3, {0, "チーだ。"}, {3, "\\chara(2)、もっと締めろ。"}},
      {4, {1, "カンだ！"}, {1, "鉄は熱いうちに打て！"}},
      {5, {0, "リーチだ。"}, {2, "\\chara(4)、降りるなら今だぞ。"}},
      {6, {1, "ツモ！"}, {1, "いい手応えだ。"}},
      {7, {1, "ロン！"}, {0, "\\chara(0)、それは通らん。"}},
      {8, {1, "当然の一位だ。"}, {1, "今夜は祝い酒だな。"}},
      {9, {3, "最下位だと……。"}, {3, "工具を磨き直すか。"}},
      {10, {2, "流し満貫とはな。"}, {1, "捨て牌も仕事のうちだ。"}},
      {12, {3, "ぐっ、振ったか。"}, {2, "まさかその牌とは。"}},
      {28, {0, "見ていけ。"}, {1, "自慢の一枚だ。"}},
      {29, {0, "\\chara(5)の仕事ぶりだ。"}, {1, "じっくり見ろ。"}},
  };
  s.pictures = {
      {0, "火花の工房", "炉の火が赤く燃える。", "いい鉄が打てた。", DemoScript::kGauges, 0xFF803020,
       0xFF302020},
      {1, "屋上の休憩", "煙突の向こうに夕日。", "たまには休むか。", DemoScript::kMessages, 0xFFF0A050,
       0xFF606060},
  };
  return s;
}

DemoCharacterPlan Mirai() {
  DemoCharacterPlan s = Plan("mirai", "未来", "Mirai", "発明好きの学生。牌効率を研究中。", {8, 27, 40});
  s.skin = 0xFFFBE3D0, s.hair = 0xFFF1C40F, s.eyes = 0xFF2E86C1, s.clothes = 0xFF8E44AD;
  s.lines = {
      {0, {1, "テンパイ、計算完了！"}, {2, "待ちは三種類だよ！"}},
      {1, {3, "ノーテン、誤差の範囲！"}, {0, "データを取り直そう。"}},
      {2, {1, "ポン、効率アップ！"}, {0, "\\chara(4)の手番、短縮！"}},
      {3, {1, "チー、理論どおり！"}, {2, "\\chara(2)、いい牌くれたね。"}},
      {4, {2, "カン、実験開始！"}, {1, "新ドラを観測するよ。"}},
      {5, {1, "リーチ、発明品だよ！"}, {1, "\\chara(0)、勝負しよう！"}},
      {6, {1, "ツモ、大成功！"}, {1, "仮説が証明されたね！"}},
      {7, {1, "ロン、検証終了！"}, {2, "\\chara(3)、協力ありがとう！"}},
      {8, {1, "一位、論文にしよう！"}, {1, "\\chara(1)、天才かも！"}},
      {9, {3, "四位、想定外……。"}, {0, "改良の余地ありだね。"}},
      {10, {2, "流し満貫、珍現象！"}, {1, "記録しておかなきゃ！"}},
      {12, {2, "え、振り込み？"}, {3, "計算に穴があった……。"}},
      {28, {1, "研究成果を公開！"}, {0, "特別公開だよ。"}},
      {29, {1, "\\chara(5)の記録映像！"}, {1, "見て見て！"}},
  };
  s.pictures = {
      {0, "研究室の朝", "試験管が並んでいる。", "実験、始めるよ！", DemoScript::kLoopBehindMessage,
       0xFFB0E0D0, 0xFF507060},
      {1, "発明コンテスト", "会場は大にぎわい。", "優勝はもらった！", DemoScript::kGauges, 0xFFF0D0F0,
       0xFF705080},
      {2, "屋上の望遠鏡", "満天の星空。", "あれが新しい星！", DemoScript::kMessages, 0xFF101840, 0xFF202030},
      {3, "帰り道の寄り道", "駄菓子屋の前で。", "今日はごほうび！", DemoScript::kMessages, 0xFFF0C080,
       0xFF806040},
  };
  return s;
}

// The picture list stays empty, so AddDemoCharacters writes a .ce8 and no .pg8 for this folder.
// Special id 27 also belongs to Mirai; the hand texts are looked up by id, so both share one
// entry.
DemoCharacterPlan Kuroe() {
  DemoCharacterPlan s = Plan("kuroe", "黒江", "Kuroe", "無口な雀荘の常連。表情が読めない。", {15, 27, 60});
  s.skin = 0xFFEFD5C8, s.hair = 0xFF111111, s.eyes = 0xFF7B241C, s.clothes = 0xFF2C2C34;
  s.lines = {
      {0, {0, "……テンパイ。"}, {1, "……ふふ。"}},
      {1, {0, "……ノーテン。"}, {3, "……今日は外れ。"}},
      {2, {0, "……ポン。"}, {0, "\\chara(2)、いい牌。"}},
      {3, {0, "……チー。"}, {0, "\\chara(2)から、もらう。"}},
      {4, {0, "……カン。"}, {2, "\\chara(4)、気をつけて。"}},
      {5, {0, "……リーチ。"}, {1, "\\chara(3)、逃がさない。"}},
      {6, {1, "……ツモ。"}, {1, "……見えてた。"}},
      {7, {0, "……ロン。"}, {1, "\\chara(0)、それ。"}},
      {8, {1, "……一位。"}, {1, "……悪くない。"}},
      {9, {3, "……四位。"}, {3, "……不愉快。"}},
      {10, {2, "……流し満貫。"}, {1, "……偶然じゃない。"}},
      {12, {2, "……っ。"}, {3, "……読まれた。"}},
      {28, {0, "……見る？"}, {1, "……特別。"}},
      {29, {0, "……\\chara(5)。"}, {0, "……それだけ。"}},
  };
  return s;
}

DemoCharacterPlan Hinata() {
  DemoCharacterPlan s =
      Plan("hinata", "日向", "Hinata", "麻雀を覚えたての小学生。元気いっぱい。", {33, 50, 3});
  s.skin = 0xFFFFE4CC, s.hair = 0xFF8B5A2B, s.eyes = 0xFF4A2A10, s.clothes = 0xFF27AE60;
  s.lines = {
      {0, {1, "テンパイしたよ！"}, {2, "これでいいのかな？"}},
      {1, {3, "ノーテンだった……。"}, {0, "次はがんばる！"}},
      {2, {1, "ポン！ポン！"}, {2, "\\chara(4)、とばしてごめん！"}},
      {3, {1, "チーってこう？"}, {1, "\\chara(2)、ありがと！"}},
      {4, {2, "カン！四つあった！"}, {1, "牌がいっぱい！"}},
      {5, {1, "リーチだよ！"}, {2, "\\chara(3)、こわくないもん！"}},
      {6, {1, "ツモ！やったー！"}, {1, "\\chara(1)、すごいでしょ！"}},
      {7, {1, "ロン！当たり！"}, {2, "\\chara(0)、それ欲しかった！"}},
      {8, {1, "一番！わーい！"}, {1, "おこづかい増えるかな？"}},
      {9, {3, "びりだぁ……。"}, {3, "もう一回やる！"}},
      {10, {2, "流し満貫ってなに？"}, {1, "なんか勝った！"}},
      {12, {2, "えっ、当たり？"}, {3, "ずるいよー！"}},
      {28, {1, "見せたげる！"}, {1, "ひみつだよ！"}},
      {29, {1, "\\chara(5)の絵日記！"}, {0, "上手にかけたよ。"}},
  };
  s.pictures = {
      {0, "公園の砂場", "大きなお城を作った。", "見て見て、お城！", DemoScript::kMessages, 0xFF87CEEB,
       0xFFD2B48C},
      {1, "夏休みの海", "波の音が聞こえる。", "つめたーい！", DemoScript::kLoopBehindMessage, 0xFF60B0F0,
       0xFFF0E0A0},
      {2, "運動会", "かけっこの番が来た。", "いちばんになる！", DemoScript::kGauges, 0xFFA0E0FF, 0xFF80C060},
  };
  return s;
}

}  // namespace

const std::vector<DemoCharacterPlan>& DemoCharacters() {
  // Built once on the first call and then shared, so references to the plans stay valid until the
  // program ends. The order sets only the order of the work, since the loose files land in a map
  // sorted by path.
  static const std::vector<DemoCharacterPlan> cast = {Akane(), Shizuku(), Tetsuo(),
                                                      Mirai(), Kuroe(),   Hinata()};
  return cast;
}

}  // namespace zeq::tools
