// The action bar and the quit confirmation drawn on the offscreen device and read back, with
// fixture pictures whose every cell is one solid colour naming its place on the sheet.
#include <gtest/gtest.h>

#include <string>

#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/texture_cache.h"
#include "platform/image.h"
#include "table/action_menu.h"
#include "table/confirm_dialog.h"
#include "tests/support/headless_device.h"

namespace zeq {
namespace {

using testing::Blue;
using testing::Green;
using testing::Red;

// The frame is cleared to white, so a white pixel is one nothing was drawn on. No fixture cell is
// white, because red stops at 190 and green at 220.
constexpr uint32_t kWhite = 0xFFFFFFFF;

// Cell (column, row) of the panel: red 10 + 20 column, green 20 + 40 row, blue 255. The cell
// at (160, 40), which stands for every position without a button, is clear.
uint32_t CellColour(int column, int row) {
  // Opaque alpha and a blue of 255 mark a cell, and red and green carry its place. Column 3, row 2
  // gives red 70 and green 100.
  return 0xFF0000FFu | uint32_t(10 + 20 * column) << 16 | uint32_t(20 + 40 * row) << 8;
}

// The sheet holds 10 by 6 cells of 80 by 40 pixels, so integer division of a pixel's position
// gives its cell.
platform::Image FixturePanel() {
  platform::Image panel(800, 240);
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 800; ++x)
      panel.At(x, y) = (x / 80 == 2 && y / 40 == 1) ? 0 : CellColour(x / 80, y / 40);
  return panel;
}

// What a pixel of the frame shows.
struct Seen {
  enum Kind { kClear, kBand, kCell, kOther } kind;
  int cellX = 0, cellY = 0;  // the cell's place on the sheet, for kCell
  bool operator==(const Seen& other) const {
    return kind == other.kind && (kind != kCell || (cellX == other.cellX && cellY == other.cellY));
  }
};
std::ostream& operator<<(std::ostream& out, const Seen& seen) {
  // Indexed by kind, so the names must stay in the order of the enum.
  const char* names[] = {"clear", "band", "cell", "other"};
  out << names[seen.kind];
  if (seen.kind == Seen::kCell) out << " (" << seen.cellX << ", " << seen.cellY << ")";
  return out;
}
Seen Cell(int x, int y) { return {Seen::kCell, x, y}; }
constexpr Seen kClearSeen{Seen::kClear};
constexpr Seen kBandSeen{Seen::kBand};

Seen Classify(uint32_t pixel) {
  if (pixel == kWhite) return kClearSeen;
  // Black at 50 percent (byte 127) over white.
  if (std::abs(Red(pixel) - 128) <= 1 && Red(pixel) == Green(pixel) && Green(pixel) == Blue(pixel))
    return kBandSeen;
  // This reverses CellColour: red 70 and green 100 give column 3 and row 2, and so the cell at
  // (240, 80). A colour off these steps falls through to kOther, which no probe expects.
  if (Blue(pixel) == 255 && (Red(pixel) - 10) % 20 == 0 && (Green(pixel) - 20) % 40 == 0) {
    return Cell((Red(pixel) - 10) / 20 * 80, (Green(pixel) - 20) / 40 * 40);
  }
  return {Seen::kOther};
}

class ActionBarDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    graphics_ = testing::StartTestGraphics();
    ASSERT_NE(graphics_, nullptr);
    *GetInputState() = InputState{};
  }
  // The shared objects go first and the graphics last, so they are deleted while the device still
  // exists, and the next test gets its own.
  void TearDown() override {
    DeleteActionMenu();
    DeleteConfirmDialog();
    DeleteInputState();
    testing::StopTestGraphics();
  }
  void Load(const std::string& name, const platform::Image& image) {
    ASSERT_EQ(GetTextureCache()->LoadFromMemory(name, platform::EncodePng(image), kNamedTextureLevel), 1);
  }
  platform::Image Frame(const auto& draw) {
    GetDrawDevice()->Clear(platform::kClearTarget | platform::kClearDepth, kWhite, 1.0f);
    draw();
    return GetDrawDevice()->ReadTarget();
  }

  GraphicsDevice* graphics_ = nullptr;
};

TEST_F(ActionBarDrawingTest, BandAndCellsLandWhereTheSlidePutsThem) {
  Load(kActionMenuPicture, FixturePanel());
  struct Probe {
    int x, y;
    Seen seen;
  };
  struct Case {
    const char* what;
    float slide;
    int mode;
    MenuCommand command;
    int disabled;  // flag cleared in the current mode, or -1
    std::vector<Probe> probes;
  };
  // At slide 20.5 the band's top edge is at 560, and at 18 it is 20 pixels lower. In mode 0 a
  // button takes its own column, from row 0 as normal, row 1 when disabled and row 2 when pointed
  // at. Mode 1 uses columns 8 and 9, with rows 3, 4 and 5 for the same three looks: accept pointed
  // at comes from (640, 200).
  const Case cases[] = {
      {"fully out, pon pointed at, chi disabled",
       20.5f,
       0,
       MenuCommand::kPon,
       4,
       {{400, 559, kClearSeen},  // y0 = 560 (rows on the edge itself are the rasteriser's)
        {200, 562, kBandSeen},
        {40, 562, Cell(0, 0)},
        {40, 599, Cell(0, 0)},
        {120, 580, Cell(80, 0)},
        {200, 580, kBandSeen},  // position 2: the clear blank shows the band
        {280, 580, Cell(240, 80)},
        {360, 580, Cell(320, 40)},
        {440, 580, Cell(400, 0)},
        {760, 580, Cell(720, 0)},
        {81, 580, Cell(80, 0)},  // the cells' left edges at 80i + 1
        {80, 580, Cell(0, 0)}}},
      {"part out",
       18.0f,
       0,
       MenuCommand::kNone,
       -1,
       {{400, 579, kClearSeen}, {200, 582, kBandSeen}, {280, 590, Cell(240, 0)}, {760, 599, Cell(720, 0)}}},
      {"nine terminals, accept pointed at",
       20.5f,
       1,
       MenuCommand::kAcceptNineTerminals,
       -1,
       {{40, 580, Cell(640, 200)}, {120, 580, Cell(720, 120)}, {200, 580, kBandSeen}, {760, 580, kBandSeen}}},
      {"nine terminals, decline disabled",
       20.5f,
       1,
       MenuCommand::kNone,
       1,
       {{40, 580, Cell(640, 120)}, {120, 580, Cell(720, 160)}, {440, 580, kBandSeen}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ActionMenu& menu = *GetActionMenu();
    CallPrompt prompt;
    prompt.flags.fill(1);
    prompt.flags[2] = 0;
    // Flags 0 to 9 belong to mode 0 and flags 10 and 11 to mode 1, so clearing decline in mode 1
    // clears flag 11.
    if (c.disabled >= 0) prompt.flags[static_cast<size_t>(c.mode == 0 ? c.disabled : 10 + c.disabled)] = 0;
    menu.SetEnableFlags(prompt);
    // The fields are set directly, without Open or Update, so drawing is tested apart from the
    // sliding and the pointer.
    menu.slide = c.slide;
    menu.mode = c.mode;
    menu.command = c.command;
    const platform::Image frame = Frame([&] { menu.Draw(); });
    for (const Probe& probe : c.probes) {
      EXPECT_EQ(Classify(frame.At(probe.x, probe.y)), probe.seen) << "at " << probe.x << "," << probe.y;
    }
  }
}

TEST_F(ActionBarDrawingTest, NothingShowsWhileTheBarIsIn) {
  Load(kActionMenuPicture, FixturePanel());
  GetActionMenu()->SetEnableFlags(CallPrompt{});
  const platform::Image frame = Frame([] { GetActionMenu()->Draw(); });
  int drawn = 0;
  for (uint32_t pixel : frame.pixels) drawn += pixel != kWhite;
  EXPECT_EQ(drawn, 0);
}

TEST_F(ActionBarDrawingTest, TheDialogDarkensAndLightsTheButtonUnderThePointer) {
  constexpr uint32_t kDialog = 0xFF00C000, kLitYes = 0xFFE00000, kLitNo = 0xFF0000E0;
  // The top 96 rows are the dialog, and the 32 below hold the two lit buttons, each 152 wide. Each
  // part has its own plain colour, so a probe tells which one was drawn.
  platform::Image picture(304, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 304; ++x) picture.At(x, y) = y < 96 ? kDialog : x < 152 ? kLitYes : kLitNo;
  Load(kConfirmDialogPicture, picture);

  struct Probe {
    int x, y;
    uint32_t colour;
  };
  struct Case {
    const char* what;
    int state;
    float slide;
    int pointerX, pointerY;
    std::vector<Probe> probes;
  };
  // Black at 50 percent over white leaves about 128 (0x80), and at 8 percent about 235 (0xEB).
  const uint32_t half = 0xFF808080, eightPercent = 0xFFEBEBEB;
  // The darkness fades as the bar slides out: half at slide 0, 8 percent at 17.5 and none at 20.5.
  // The dialog keeps its full colour even at slide 0, so the darkness must lie beneath it. The
  // pointer at y 287 lights nothing, although the lit picture reaches beyond the band that reacts.
  const Case cases[] = {
      {"yes lit, over the whole lit button",
       kConfirmDialogShown,
       20.5f,
       300,
       300,
       {{300, 250, kDialog},
        {300, 300, kLitYes},
        {250, 317, kLitYes},
        {450, 300, kDialog},
        {50, 50, kWhite}}},
      {"no lit",
       kConfirmDialogShown,
       20.5f,
       470,
       300,
       {{300, 300, kDialog}, {450, 300, kLitNo}, {550, 290, kLitNo}}},
      {"on the lit button but off the hit band", kConfirmDialogShown, 20.5f, 300, 287, {{300, 300, kDialog}}},
      {"between the buttons",
       kConfirmDialogShown,
       20.5f,
       400,
       300,
       {{300, 300, kDialog}, {450, 300, kDialog}}},
      {"bar in: half dark", kConfirmDialogShown, 0.0f, 0, 0, {{50, 50, half}, {300, 250, kDialog}}},
      {"bar nearly out", kConfirmDialogShown, 17.5f, 0, 0, {{50, 50, eightPercent}}},
      {"hidden",
       kConfirmDialogHidden,
       0.0f,
       300,
       300,
       {{50, 50, kWhite}, {300, 250, kWhite}, {300, 300, kWhite}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GetConfirmDialog()->state = c.state;
    GetInputState()->x = c.pointerX;
    GetInputState()->y = c.pointerY;
    const platform::Image frame = Frame([&] { GetConfirmDialog()->Draw(c.slide); });
    for (const Probe& probe : c.probes) {
      const uint32_t pixel = frame.At(probe.x, probe.y);
      // Blending may round either way, so each channel may be one step off.
      EXPECT_NEAR(Red(pixel), Red(probe.colour), 1) << "at " << probe.x << "," << probe.y;
      EXPECT_NEAR(Green(pixel), Green(probe.colour), 1) << "at " << probe.x << "," << probe.y;
      EXPECT_NEAR(Blue(pixel), Blue(probe.colour), 1) << "at " << probe.x << "," << probe.y;
    }
  }
}

}  // namespace
}  // namespace zeq
