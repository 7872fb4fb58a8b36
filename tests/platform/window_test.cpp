/*
 * Checks how the 800 by 600 client picture is fitted into a window of another shape and how window
 * positions map back to it. The remaining tests open a real window, switch its mode, and intercept
 * message boxes.
 */
#include "platform/window.h"

#include <gtest/gtest.h>

namespace zeq::platform {
namespace {

TEST(WindowTest, LetterboxKeepsTheAspectCentred) {
  struct Case {
    int w, h;
    Letterbox expected;
  };
  // The picture keeps 4:3. At 1920 by 1080 the height is the limit: 1080 * 4 / 3 = 1440 wide,
  // leaving (1920 - 1440) / 2 = 240 on each side.
  const Case cases[] = {
      {800, 600, {0, 0, 800, 600}},
      {1920, 1080, {240, 0, 1440, 1080}},
      {1024, 1024, {0, 128, 1024, 768}},
      {1600, 1200, {0, 0, 1600, 1200}},
  };
  for (const Case& c : cases) {
    const Letterbox box = ComputeLetterbox(c.w, c.h);
    EXPECT_EQ(box.x, c.expected.x) << c.w << "x" << c.h;
    EXPECT_EQ(box.y, c.expected.y) << c.w << "x" << c.h;
    EXPECT_EQ(box.width, c.expected.width) << c.w << "x" << c.h;
    EXPECT_EQ(box.height, c.expected.height) << c.w << "x" << c.h;
  }
}

TEST(WindowTest, WindowPixelsMapToClientPixels) {
  const Letterbox wide = ComputeLetterbox(1920, 1080);
  EXPECT_EQ(WindowToClient(wide, 240, 0).x, 0);
  EXPECT_EQ(WindowToClient(wide, 240 + 1439, 1079).x, 799);
  EXPECT_EQ(WindowToClient(wide, 240 + 1439, 1079).y, 599);
  // The scale here is 1080 / 600 = 1.8, so (960 - 240) / 1.8 = 400.
  EXPECT_EQ(WindowToClient(wide, 960, 540).x, 400);
  EXPECT_EQ(WindowToClient(wide, 960, 540).y, 300);
  // On the bar left of the picture: outside the client, never clamped onto its edge.
  EXPECT_EQ(WindowToClient(wide, 239, 0).x, -1);
  // (1900 - 240) / 1.8 rounds down to 922, past the last column, 799. Callers must therefore check
  // the range themselves.
  EXPECT_EQ(WindowToClient(wide, 1900, 0).x, 922);
  const Letterbox exact = ComputeLetterbox(800, 600);
  EXPECT_EQ(WindowToClient(exact, 123, 456).x, 123);
  EXPECT_EQ(WindowToClient(exact, 123, 456).y, 456);
}

TEST(WindowTest, HiddenWindowHasAnExactClientAreaInAWindowAgain) {
  auto window = Window::Create("window test");
  ASSERT_NE(window, nullptr);
  int w = 0, h = 0;
  window->GetSize(&w, &h);
  EXPECT_EQ(w, kClientWidth);
  EXPECT_EQ(h, kClientHeight);
  window->SetFullScreen(true);
  EXPECT_TRUE(window->SetFullScreen(false));
  EXPECT_FALSE(window->IsFullScreen());
  window->GetSize(&w, &h);
  EXPECT_EQ(w, kClientWidth);
  EXPECT_EQ(h, kClientHeight);
  EXPECT_GT(DesktopBytesPerPixel(), 0);
}

TEST(WindowTest, MessageBoxesCanBeWatched) {
  std::string seen;
  OverrideMessageBox(
      [&](const std::string& text, const std::string& caption) { seen = caption + ":" + text; });
  ShowMessageBox(nullptr, "body", "title", MessageBoxIcon::kError);
  // The callback holds a reference to the local string, so it has to be removed before the test
  // returns.
  OverrideMessageBox({});
  EXPECT_EQ(seen, "title:body");
}

}  // namespace
}  // namespace zeq::platform
