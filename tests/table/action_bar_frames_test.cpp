// Frames of the action bar and the quit confirmation with the demo set's pictures, saved for a
// person to look at.
#include <gtest/gtest.h>

#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/texture_cache.h"
#include "platform/image.h"
#include "table/action_menu.h"
#include "table/confirm_dialog.h"
#include "tests/support/headless_device.h"
#include "tools/action_bar_pictures.h"

namespace zeq {
namespace {

constexpr uint32_t kTableGreen = 0xFF1C5A36;

class ActionBarFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(testing::StartTestGraphics(), nullptr);
    *GetInputState() = InputState{};
    auto load = [](const char* name, const tools::Painter& picture) {
      return GetTextureCache()->LoadFromMemory(name, platform::EncodePng(picture.ToImage()),
                                               kNamedTextureLevel);
    };
    ASSERT_EQ(load(kActionMenuPicture, tools::PaintActionMenuPanel()), 1);
    ASSERT_EQ(load(kConfirmDialogPicture, tools::PaintConfirmDialog()), 1);
    CallPrompt prompt;
    prompt.flags = {1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 1, 1};  // chi, kan and ron disabled
    GetActionMenu()->SetEnableFlags(prompt);
  }
  void TearDown() override {
    DeleteActionMenu();
    DeleteConfirmDialog();
    DeleteInputState();
    testing::StopTestGraphics();
  }
  platform::Image Save(const char* name) {
    GetDrawDevice()->Clear(platform::kClearTarget | platform::kClearDepth, kTableGreen, 1.0f);
    GetActionMenu()->Draw();
    GetConfirmDialog()->Draw(GetActionMenu()->slide);
    platform::Image frame = GetDrawDevice()->ReadTarget();
    testing::SaveFrame(frame, name);
    return frame;
  }
  // Pixels of the frame's bottom 40 rows that differ from the table's green.
  static int DrawnAtTheBottom(const platform::Image& frame) {
    int drawn = 0;
    for (int y = 560; y < 600; ++y)
      for (int x = 0; x < 800; ++x) drawn += frame.At(x, y) != kTableGreen;
    return drawn;
  }
};

TEST_F(ActionBarFramesTest, TheBarAndTheDialog) {
  ActionMenu& menu = *GetActionMenu();
  menu.slide = 18.0f;
  const int halfOut = DrawnAtTheBottom(Save("action_bar_half_out"));
  menu.slide = kActionMenuFullSlide;
  menu.command = MenuCommand::kPon;
  const int fullyOut = DrawnAtTheBottom(Save("action_bar_open"));
  EXPECT_GT(halfOut, 0);
  EXPECT_GT(fullyOut, halfOut);

  menu.mode = kActionMenuNineTerminalsMode;
  menu.command = MenuCommand::kAcceptNineTerminals;
  Save("action_bar_nine_terminals");

  menu.mode = kActionMenuCommandMode;
  menu.command = MenuCommand::kQuit;
  menu.slide = 0.0f;
  GetConfirmDialog()->state = kConfirmDialogShown;
  GetInputState()->x = 320;
  GetInputState()->y = 300;
  const platform::Image dialog = Save("confirm_dialog_yes");
  // Half dark around the dialog; the lit yes is no longer the dialog's own band.
  EXPECT_LT(testing::Green(dialog.At(100, 100)), testing::Green(kTableGreen));
}

}  // namespace
}  // namespace zeq
