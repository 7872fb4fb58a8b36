/*
 * Checks how a fan text file is split into lines and how hand m picks its heading and description
 * from them. The first two tests feed hand-made text through Bytes into FanText; the last writes
 * the demo file, reads it back and checks it against the demo hands and characters. Read comes
 * before the lookups in each test, since they answer from the text last read.
 */
#include "app/fan_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "tools/demo_characters.h"
#include "tools/demo_fan_text.h"
#include "tools/fan_text_writer.h"

namespace zeq {
namespace {

std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

TEST(FanTextTest, SplitsAtRunsOfLineBreaksAndCutsLongLines) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> lines;  // the first lines expected; every later one is empty
  };
  const std::string longLine(300, 'x');
  const Case cases[] = {
      {"no file", "", {}},
      {"no line break", "title", {"title"}},
      {"CR LF runs and empty lines", "\r\n\r\na\r\r\n\nb\n\rc", {"a", "b", "c"}},
      {"a 300-byte line keeps 255", "t\r\n" + longLine + "\r\nnext", {"t", std::string(255, 'x'), "next"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FanText fan;
    // An older text is read first, so a line left over from it would show up in the loop below.
    fan.Read(Bytes("old\nlines\n"));
    fan.Read(Bytes(c.text));
    for (int i = 0; i < kFanTextLines; ++i) {
      const std::string expected =
          i < static_cast<int>(c.lines.size()) ? c.lines[static_cast<size_t>(i)] : "";
      EXPECT_EQ(fan.Line(i), expected) << i;
    }
  }
}

TEST(FanTextTest, HandMIsLinesTwoMAndTwoMPlusOneWithinTheFile) {
  std::string text;
  for (int i = 0; i < 240; ++i) text += "line" + std::to_string(i) + "\r\n";
  FanText fan;
  fan.Read(Bytes(text));
  EXPECT_EQ(fan.Line(225), "line225");
  EXPECT_EQ(fan.Line(226), "");
  EXPECT_EQ(fan.Heading(1), "line2");
  EXPECT_EQ(fan.Description(1), "line3");
  EXPECT_EQ(fan.Heading(112), "line224");
  EXPECT_EQ(fan.Description(112), "line225");
  for (int m : {0, -1, 113, 139}) {
    EXPECT_EQ(fan.Heading(m), "") << m;
    EXPECT_EQ(fan.Description(m), "") << m;
  }
}

TEST(FanTextTest, TheDemoFileHasAHeadingAndADescriptionForEveryHand) {
  const std::vector<uint8_t> file = tools::WriteFanText(tools::DemoFanTextLines());
  FanText fan;
  fan.Read(file);
  for (int m = 1; m <= kFavouriteHands; ++m) {
    EXPECT_FALSE(fan.Heading(m).empty()) << m;
    EXPECT_FALSE(fan.Description(m).empty()) << m;
  }
  for (const tools::DemoFavouriteHand& hand : tools::DemoFavouriteHands()) {
    // The file holds CP932 bytes while the demo headings are UTF-8, so the expected heading is
    // converted before comparing.
    EXPECT_EQ(std::string(fan.Heading(hand.id)), platform::Utf8ToCp932(hand.heading)) << hand.id;
  }
  // Every hand a demo character names is described, not a placeholder.
  for (const tools::DemoCharacterPlan& c : tools::DemoCharacters()) {
    for (int32_t id : c.specialIds) {
      EXPECT_GE(id, 1) << c.latinName;
      EXPECT_LE(id, kFavouriteHands) << c.latinName;
      const auto& hands = tools::DemoFavouriteHands();
      EXPECT_TRUE(std::any_of(hands.begin(), hands.end(), [id](const auto& h) { return h.id == id; }))
          << c.latinName << " " << id;
    }
  }
}

}  // namespace
}  // namespace zeq
