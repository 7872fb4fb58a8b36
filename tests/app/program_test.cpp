// The whole program on the offscreen driver: its start-up on the demo set, events pushed into
// the window system's queue, and the three ways a run ends.
#include "app/program.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include "app/app_state.h"
#include "app/main_window.h"
#include "app/save_file.h"
#include "engine/game_options.h"
#include "engine/graphics_device.h"
#include "engine/input_state.h"
#include "engine/music_manager.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/window.h"
#include "table/character_registry.h"
#include "tests/app/demo_game_folder.h"
#include "tests/support/dummy_audio.h"
#include "tests/support/headless_device.h"
#include "tests/support/temp_folder.h"
#include "tools/demo_animations.h"

namespace zeq {
namespace {

// A temporary folder takes the place of the program folder, so the demo data is read and the save
// file written there. Message boxes are collected instead of shown. Start brings the program up,
// and Dispatch and RunToEnd drive its loop.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testing::TestWindow() == nullptr) ZEQ_END_WITHOUT_DEVICE("no video driver");
    testing::UseDummyAudioDriver();
    platform::OverrideProgramFolder(folder_.Path());
    platform::OverrideMessageBox(
        [this](const std::string& text, const std::string&) { boxes_.push_back(text); });
  }
  void TearDown() override {
    // A run that ended on its own has been torn down already. The state is deleted only after this
    // check because it holds the tornDown flag, and leftover events are flushed so that they do
    // not reach the next test.
    if (!GetProgramState()->tornDown) TearDownProgram();
    DeleteProgramState();
    platform::OverrideMessageBox({});
    platform::OverrideProgramFolder({});
    platform::FlushEvents();
  }

  // The graphics device as the program makes it, on the software renderer.
  static void UseSoftwareDevice(bool fail = false) {
    // Has to run before StartProgram, which makes the device through this factory. A null return
    // plays a device that cannot be made; `fail` is captured by value because the factory outlives
    // this call.
    GraphicsDevice* graphics = GetGraphicsDevice();
    graphics->SetDeviceFactory([fail](platform::Window& w, platform::DrawDevice::Kind) {
      return fail ? nullptr : platform::DrawDevice::Create(w, platform::DrawDevice::Kind::kSoftware);
    });
    graphics->SetDesktopBytesPerPixel([] { return 4; });
  }
  void Start(bool withCharacters = true) {
    testing::CopyDemoGameFolder(folder_.Path(), withCharacters);
    UseSoftwareDevice();
    GetMusicManager()->UseManualWorkers();
    ASSERT_TRUE(StartProgram());
    // Drops events left over from the start-up, so that Dispatch does not take one of them for the
    // event a test pushes.
    platform::FlushEvents();
  }
  // Pushes one event and runs loop passes until it is dispatched (the window system may hand
  // it over a pass later).
  bool Dispatch(const std::function<void()>& push) {
    // The count is read before the push, and a change in it ends the wait. False means that the
    // program ended or that 100 passes went by; only the second is a failure, so an event that
    // closes the program can be sent this way too.
    const int before = GetProgramState()->eventsDispatched;
    push();
    for (int i = 0; i < 100; ++i) {
      if (!RunLoopPass()) return false;
      if (GetProgramState()->eventsDispatched != before) return true;
    }
    ADD_FAILURE() << "the event never came";
    return false;
  }
  // Loop passes until the program ends; false when it has not after `passes`.
  static bool RunToEnd(int passes) {
    for (int i = 0; i < passes; ++i)
      if (!RunLoopPass()) return true;
    return false;
  }
  bool SaveFileExists() const { return std::filesystem::exists(folder_ / kSaveFileName); }

  testing::TempFolder folder_;
  std::vector<std::string> boxes_;
};

TEST_F(ProgramTest, StartsOnTheDemoSetActiveWithTheOpeningSceneAndEveryCharacter) {
  Start();
  ProgramState& program = *GetProgramState();
  EXPECT_EQ(program.active, 1) << "active once shown, without waiting for a focus event";
  EXPECT_EQ(GetAppState()->screen, ScreenId::Credit);
  EXPECT_EQ(GetCharacterRegistry()->Count(), 6);
  EXPECT_EQ(GetGraphicsDevice()->windowed, 0) << "the program starts full screen";
  EXPECT_TRUE(GetDrawDevice()->IsCurrent()) << "the main thread has the context back";
  EXPECT_EQ(GetGameOptions()->working, kDefaultOptionWords);
  EXPECT_TRUE(RunLoopPass());
}

// What the player sees: the opening scene plays to its end in its own time, then the title.
TEST_F(ProgramTest, PlaysTheOpeningSceneToTheTitleAndDrawsIt) {
  Start();
  // A pass need not run a step, so the bound is generous; it only keeps an opening that never ends
  // from hanging the test.
  for (int pass = 0; pass < 100000 && GetAppState()->screen == ScreenId::Credit; ++pass)
    ASSERT_TRUE(RunLoopPass());
  ASSERT_EQ(GetAppState()->screen, ScreenId::Title);
  const int dispatchedBefore = GetProgramState()->eventsDispatched;
  for (int step = 0; step < 10; ++step) {
    // A changed nextStepMs is the sign that a step has run, so this waits for ten steps however
    // many passes they take.
    const uint32_t next = GetAppState()->tick.nextStepMs;
    while (GetAppState()->tick.nextStepMs == next) ASSERT_TRUE(RunLoopPass());
  }
  EXPECT_EQ(GetProgramState()->eventsDispatched, dispatchedBefore);
  const platform::Image frame = GetDrawDevice()->ReadTarget();
  testing::SaveFrame(frame, "program_title");
  int lit = 0;
  // The mask drops the top byte, so an opaque black pixel such as 0xFF000000 does not count as
  // lit.
  for (uint32_t pixel : frame.pixels) lit += (pixel & 0xFFFFFFu) != 0 ? 1 : 0;
  EXPECT_GT(lit, 1000) << "the title's background is up";
}

TEST_F(ProgramTest, StartsWithNoCharacterFolder) {
  Start(/*withCharacters=*/false);
  EXPECT_EQ(GetCharacterRegistry()->Count(), 0);
  EXPECT_TRUE(RunLoopPass());
}

TEST_F(ProgramTest, ADeviceThatCannotBeMadeEndsTheStartWithExitCodeOneAndNoSave) {
  UseSoftwareDevice(/*fail=*/true);
  EXPECT_FALSE(StartProgram());
  EXPECT_EQ(GetProgramState()->exitCode, 1);
  EXPECT_FALSE(RunLoopPass());
  EXPECT_FALSE(SaveFileExists());
}

TEST_F(ProgramTest, TheWheelKeepsOnlyTheDeltasSign) {
  InputState input;
  // Both ends of the 16-bit range are included: -32768 has no positive counterpart in int16_t, so
  // the sign has to come from a comparison and not from a 16-bit negation.
  for (const auto& [delta, expected] : {std::pair{120, 1}, {-240, -1}, {0, 0}, {32767, 1}, {-32768, -1}}) {
    SetWheelDirection(static_cast<int16_t>(delta), input);
    EXPECT_EQ(input.wheel, expected) << delta;
  }
  Start();
  Dispatch([] { platform::PushMouseWheel(-2); });
  EXPECT_EQ(GetInputState()->wheel, -1);
}

TEST_F(ProgramTest, TheSystemCursorIsCountedOnceEachWayAcrossTheClientsEdge) {
  Start();
  ProgramState& program = *GetProgramState();
  InputState& input = *GetInputState();
  // The count works as a balance: 0 shows the system cursor and -1 hides it. A second motion
  // inside must leave it at -1; from -2 a single leave would bring it back only to -1, and the
  // cursor would stay hidden outside the window.
  const struct {
    bool inside;
    int count;
    int hidden;
  } kMoves[] = {{true, -1, 0}, {true, -1, 0}, {false, 0, 1}, {false, 0, 1}, {true, -1, 0}, {false, 0, 1}};
  for (const auto& m : kMoves) {
    Dispatch([&] { m.inside ? platform::PushMouseMotion(200, 150) : platform::PushMouseLeave(); });
    EXPECT_EQ(program.cursorDisplayCount, m.count);
    EXPECT_EQ(input.hidden, m.hidden);
  }
  EXPECT_EQ(input.x, 200);
  EXPECT_EQ(input.y, 150);
}

// A damaged data set whose cursor animation or its picture does not read: the software cursor
// would draw nothing, so the system cursor stays over the client area and the player keeps a
// pointer.
class UndrawableCursorTest : public ProgramTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(UndrawableCursorTest, LeavesTheSystemCursorShownOverTheClientArea) {
  // Loose files are looked up in the working folder and win over the archives.
  const testing::ScopedWorkingFolder looseFiles(folder_.Path());
  // The damaged piece is in place before the start, after which the software cursor must be off.
  // The same motion that takes the count to -1 with an intact data set then leaves it at 0.
  testing::WriteTestFile(folder_ / GetParam(), testing::TestBytes("damaged"));
  Start();
  EXPECT_FALSE(GetProgramState()->softwareCursor);
  Dispatch([] { platform::PushMouseMotion(200, 150); });
  EXPECT_EQ(GetProgramState()->cursorDisplayCount, 0) << "the system cursor was hidden";
}

INSTANTIATE_TEST_SUITE_P(DamagedPieces, UndrawableCursorTest,
                         ::testing::Values(kPointerCursorAnimation, kClickToContinueCursorAnimation,
                                           tools::kAnimationSheet));

TEST_F(ProgramTest, OnlyTheLeftReleaseSetsThePointerKind) {
  Start();
  InputState& input = *GetInputState();
  for (auto button :
       {platform::MouseButton::kRight, platform::MouseButton::kMiddle, platform::MouseButton::kLeft}) {
    input.cursorKind = kCursorNone;
    Dispatch([&] { platform::PushMouseButton(button, true, 10, 10); });
    Dispatch([&] { platform::PushMouseButton(button, false, 10, 10); });
    EXPECT_EQ(input.cursorKind, button == platform::MouseButton::kLeft ? kCursorPointer : kCursorNone);
  }
}

TEST_F(ProgramTest, LosingTheFocusStopsTheStepsAndMutesUntilItComesBack) {
  Start();
  ProgramState& program = *GetProgramState();
  MusicManager& music = *GetMusicManager();
  // The volume has to be above 0 at first, or muting and restoring it would show nothing.
  const float volume = music.volume();
  ASSERT_GT(volume, 0.0f);
  Dispatch([] { platform::PushFocus(false); });
  EXPECT_EQ(program.active, 0);
  EXPECT_EQ(music.volume(), 0.0f);
  // Read after the loss was dispatched, so that a step run while inactive would show as a moved
  // schedule.
  const uint32_t schedule = GetAppState()->tick.nextStepMs;
  // Inactive, the loop waits for an event: the focus coming back.
  Dispatch([] { platform::PushFocus(true); });
  EXPECT_EQ(program.active, 1);
  EXPECT_EQ(music.volume(), volume);
  EXPECT_EQ(GetAppState()->tick.nextStepMs, schedule) << "no step ran while inactive";
  EXPECT_TRUE(RunLoopPass());
}

// Every end of the run writes the save file once and leaves with exit code 0.
TEST_F(ProgramTest, EveryEndWritesTheSaveFileOnce) {
  // std::raise returns only after the program's handler has run, and the loop then ends the run;
  // without a handler the signal would end the test process itself. The failed reset has the
  // device report that it needs a reset and then refuse it, which still ends with exit code 0.
  const struct {
    const char* how;
    std::function<void()> end;
  } kEnds[] = {
      {"close", [] { platform::PushClose(); }},
      {"SIGINT", [] { std::raise(SIGINT); }},
      {"SIGTERM", [] { std::raise(SIGTERM); }},
      {"exit fade",
       [] {
         GetAppState()->screen = ScreenId::ExitFade;
         GetAppState()->exitFade = 0.04f;
       }},
      {"failed reset",
       [] {
         GetDrawDevice()->SimulateResetFailure(true);
         GetDrawDevice()->SimulateStatus(platform::DeviceStatus::kNotReset);
       }},
  };
  for (const auto& e : kEnds) {
    SCOPED_TRACE(e.how);
    // Emptying the folder keeps the save of the previous end from being taken for this one's;
    // Start then copies the demo set again.
    std::filesystem::remove_all(folder_.Path());
    std::filesystem::create_directories(folder_.Path());
    Start();
    GetGameOptions()->committed[3] = 0x1234u;
    e.end();
    ASSERT_TRUE(RunToEnd(200));
    EXPECT_TRUE(GetProgramState()->tornDown);
    EXPECT_EQ(GetProgramState()->exitCode, 0);
    EXPECT_EQ(GetDrawDevice(), nullptr) << "the singletons are gone";
    ASSERT_TRUE(SaveFileExists());
    // With the file gone, a second teardown that repeated its work would write it anew.
    std::filesystem::remove(folder_ / kSaveFileName);
    TearDownProgram();
    EXPECT_FALSE(RunLoopPass());
    EXPECT_FALSE(SaveFileExists()) << "the teardown runs once";
    EXPECT_EQ(ReadSaveFile(), SaveReadResult::kMissing);
    DeleteProgramState();
  }
}

TEST_F(ProgramTest, ASaveFileThatCannotBeWrittenEndsWithExitCodeOne) {
  Start();
  std::filesystem::create_directory(folder_ / kSaveFileName);  // a folder in the file's place
  // Keeps the folder from being empty, since an empty one could simply be removed to make room for
  // the file.
  std::filesystem::create_directory(folder_ / kSaveFileName / "x");
  Dispatch([] { platform::PushClose(); });
  // The failed write changes the exit code but does not keep the teardown from finishing.
  EXPECT_TRUE(GetProgramState()->tornDown);
  EXPECT_EQ(GetProgramState()->exitCode, 1);
}

}  // namespace
}  // namespace zeq
