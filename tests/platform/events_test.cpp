/*
 * Pushes mouse, focus and window input into the event queue and checks what PollEvent hands back.
 * The queue belongs to the platform layer and not to the fixture, so it is emptied before and
 * after each test, between InitEvents and ShutdownEvents. One test takes a table of inputs one at
 * a time; the other checks that mixed events keep their order.
 */
#include "platform/events.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace zeq::platform {
namespace {

class EventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(InitEvents());
    // Drops whatever starting up may have queued; the table test expects exactly one event per
    // push.
    FlushEvents();
  }
  void TearDown() override {
    FlushEvents();
    ShutdownEvents();
  }

  // Polls until the queue is empty, so nothing is left over for the next case.
  std::vector<Event> Drain() {
    std::vector<Event> events;
    Event event;
    while (PollEvent(&event)) events.push_back(event);
    return events;
  }
};

// One input and the event it must become. The defaults let a row name only the fields its event
// type uses.
struct PushCase {
  const char* what;
  std::function<void()> push;
  EventType type;
  int x = 0, y = 0;
  MouseButton button = MouseButton::kLeft;
  int wheel = 0;
  bool active = false;
};

TEST_F(EventsTest, DeviceInputBecomesTheProgramsEvents) {
  // The client area ends before x = 800, so a free move to 800 already counts as leaving, while a
  // captured move keeps its coordinates even when they are negative or beyond the edge. The wheel
  // keeps only the direction: -2 notches arrive as -1.
  const PushCase cases[] = {
      {"move", [] { PushMouseMotion(123, 456); }, EventType::kMouseMove, 123, 456},
      {"captured move above-left", [] { PushMouseMotion(-20, -3, true); }, EventType::kMouseMove, -20, -3},
      {"captured move beyond", [] { PushMouseMotion(900, 650, true); }, EventType::kMouseMove, 900, 650},
      {"free move outside", [] { PushMouseMotion(-1, 10); }, EventType::kMouseLeave},
      {"free move right of client", [] { PushMouseMotion(800, 10); }, EventType::kMouseLeave},
      {"leave", [] { PushMouseLeave(); }, EventType::kMouseLeave},
      {"left down", [] { PushMouseButton(MouseButton::kLeft, true, 5, 6); }, EventType::kButtonDown, 5, 6},
      {"right up", [] { PushMouseButton(MouseButton::kRight, false, 7, 8); }, EventType::kButtonUp, 7, 8,
       MouseButton::kRight},
      {"middle down", [] { PushMouseButton(MouseButton::kMiddle, true, 0, 0); }, EventType::kButtonDown, 0, 0,
       MouseButton::kMiddle},
      {"wheel away", [] { PushMouseWheel(1); }, EventType::kWheel, 0, 0, MouseButton::kLeft, 1},
      {"wheel two notches toward", [] { PushMouseWheel(-2); }, EventType::kWheel, 0, 0, MouseButton::kLeft,
       -1},
      {"wheel no turn", [] { PushMouseWheel(0); }, EventType::kWheel, 0, 0, MouseButton::kLeft, 0},
      {"close", [] { PushClose(); }, EventType::kClose},
      {"focus gained", [] { PushFocus(true); }, EventType::kActivate, 0, 0, MouseButton::kLeft, 0, true},
      {"focus lost", [] { PushFocus(false); }, EventType::kActivate, 0, 0, MouseButton::kLeft, 0, false},
      {"alt enter", [] { PushAltEnter(); }, EventType::kToggleWindowMode},
  };
  for (const PushCase& c : cases) {
    SCOPED_TRACE(c.what);
    c.push();
    const std::vector<Event> events = Drain();
    ASSERT_EQ(events.size(), 1u);
    const Event& e = events[0];
    EXPECT_EQ(e.type, c.type);
    // Fields are compared only for the event types that carry them; a kMouseLeave row, for
    // example, says nothing about x and y.
    if (c.type == EventType::kMouseMove || c.type == EventType::kButtonDown ||
        c.type == EventType::kButtonUp) {
      EXPECT_EQ(e.x, c.x);
      EXPECT_EQ(e.y, c.y);
    }
    if (c.type == EventType::kButtonDown || c.type == EventType::kButtonUp) {
      EXPECT_EQ(e.button, c.button);
    }
    if (c.type == EventType::kWheel) {
      EXPECT_EQ(e.wheel, c.wheel);
    }
    if (c.type == EventType::kActivate) {
      EXPECT_EQ(e.active, c.active);
    }
  }
}

TEST_F(EventsTest, KeepsTheQueuesOrder) {
  PushMouseButton(MouseButton::kLeft, true, 1, 1);
  PushMouseMotion(2, 2, true);
  PushMouseButton(MouseButton::kLeft, false, 2, 2);
  const std::vector<Event> events = Drain();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, EventType::kButtonDown);
  EXPECT_EQ(events[1].type, EventType::kMouseMove);
  EXPECT_EQ(events[2].type, EventType::kButtonUp);
  Event event;
  EXPECT_FALSE(PollEvent(&event));
}

}  // namespace
}  // namespace zeq::platform
