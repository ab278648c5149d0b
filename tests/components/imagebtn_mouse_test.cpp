// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <memory>

#include "ButtonTestKit.h"

namespace {

// A shown window holding menu-style buttons: four frames, 50 x 44.
class ButtonWindow : public ::testing::Test {
 protected:
  // The pointer helpers need a native window, which exists once the window is shown. A failed
  // assertion here keeps the test body from running.
  void SetUp() override {
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // The window owns the button. Later siblings lie on top of earlier ones, so a test adds whatever
  // should be beneath before calling this.
  TImageButton* AddButton(const char* name, QPoint at, int frames = 4) {
    auto* b = new TImageButton(&window);
    b->setObjectName(name);
    b->SetPicture(Strip(frames, {50, 44}));
    b->SetNumFrames(frames);
    b->SetLastFrame(frames - 1);
    b->move(at);
    // A child added to a window that is already visible stays hidden until it is shown itself.
    b->show();
    b->OnClick = [this](TImageButton& sender) { clicks << sender.objectName(); };
    return b;
  }

  Recorder* AddRecorder(QRect where) {
    auto* r = new Recorder(&window);
    r->setGeometry(where);
    r->show();
    return r;
  }

  // Pointer actions through the window, as the window system delivers them
  // (Qt's implicit grab included).
  QWindow* Handle() { return window.windowHandle(); }
  void Press(QPoint p) { QTest::mousePress(Handle(), Qt::LeftButton, {}, p); }
  void Release(QPoint p) { QTest::mouseRelease(Handle(), Qt::LeftButton, {}, p); }
  void Click(QPoint p) { QTest::mouseClick(Handle(), Qt::LeftButton, {}, p); }
  void DoubleClick(QPoint p) { QTest::mouseDClick(Handle(), Qt::LeftButton, {}, p); }

  // Declared before the window, so it is destroyed after the window and its buttons, and the
  // injected clock outlives them.
  FakeTime time;
  Recorder window;  // logs what reaches the window itself
  QStringList clicks;
};

// Frame numbers as text, the form in which FakeTime logs its snapshots.
QStringList Frames(std::initializer_list<int> frames) {
  QStringList list;
  for (int f : frames) list << QString::number(f);
  return list;
}

enum class Gesture { Click, ReleasedOutside, DoubleClick };

// The first fields describe the button and what is done to it, those from frames on what is
// expected afterwards.
struct ClickCase {
  const char* name;
  bool toggle;
  bool startsDown;
  int interval;
  Gesture gesture;
  QStringList frames;  // frames held, in order
  int endFrame;
  bool endDown;
  int clicks;
};

// A plain button plays to its last frame and back, while a toggle button stays at the end it
// reached. A release outside gives no click and returns a toggle button to where it was. A double
// click counts as one click with the frames of one, and an interval of -1 holds no frames at all
// and leaves the index at 0.
TEST_F(ButtonWindow, PressClickAndReleaseFollowTheButtonsMode) {
  const ClickCase cases[] = {
      {"plain", false, false, 50, Gesture::Click, Frames({1, 2, 3, 2, 1, 0}), 0, false, 1},
      {"toggle up", true, false, 50, Gesture::Click, Frames({1, 2, 3}), 3, true, 1},
      {"toggle down", true, true, 50, Gesture::Click, Frames({2, 1, 0}), 0, false, 1},
      {"plain released outside", false, false, 50, Gesture::ReleasedOutside, Frames({1, 2, 3, 2, 1, 0}), 0,
       false, 0},
      {"toggle up released outside", true, false, 50, Gesture::ReleasedOutside, Frames({1, 2, 3, 2, 1, 0}), 0,
       false, 0},
      {"toggle down released outside", true, true, 50, Gesture::ReleasedOutside, {}, 3, true, 0},
      {"toggle up, double click", true, false, 50, Gesture::DoubleClick, Frames({1, 2, 3}), 3, true, 1},
      {"toggle down, double click", true, true, 50, Gesture::DoubleClick, Frames({2, 1, 0}), 0, false, 1},
      {"toggle up, no animations", true, false, -1, Gesture::Click, {}, 0, true, 1},
      {"plain, 20 ms frames", false, false, 20, Gesture::Click, Frames({1, 2, 3, 2, 1, 0}), 0, false, 1},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    TImageButton* b = AddButton(c.name, {100, 50});
    b->ToggleMode = c.toggle;
    b->FrameInterval = c.interval;
    if (c.startsDown) {
      // Frame 3 with Down set is the state a finished click leaves a toggle button in, as the
      // "toggle up" row expects.
      b->SetFrameIndex(3);
      b->Down = true;
    }
    // The clock is shared by the rows, so the log of the previous one has to go.
    time.Shown.clear();
    time.Holds.clear();
    time.Snapshot = [b] { return QString::number(b->FrameIndex()); };
    clicks.clear();

    // The button's place (100, 50) plus half of 50 x 44.
    const QPoint centre(125, 72);
    switch (c.gesture) {
      case Gesture::Click: Click(centre); break;
      case Gesture::ReleasedOutside:
        Press(centre);
        // Well outside the rectangle, which ends at 150 across and 94 down.
        Release({250, 150});
        break;
      case Gesture::DoubleClick: DoubleClick(centre); break;
    }

    EXPECT_EQ(time.Shown, c.frames);
    // Count and value: six frames at 50 ms mean six holds of 50, and a row without frames expects
    // an empty list whatever its interval.
    EXPECT_EQ(time.Holds, std::vector<int>(static_cast<std::size_t>(c.frames.size()), c.interval));
    EXPECT_EQ(b->FrameIndex(), c.endFrame);
    EXPECT_EQ(b->Down, c.endDown);
    EXPECT_EQ(clicks.size(), c.clicks);
    EXPECT_FALSE(b->Animating());
    delete b;
  }
}

// The click handler runs after the press animation and after the other
// members of the group have played back and come up.
TEST_F(ButtonWindow, AClickInAGroupReleasesTheOthersFirst) {
  TImageButton* a = AddButton("a", {10, 10}, 3);
  TImageButton* b = AddButton("b", {70, 10}, 3);
  TImageButton* other = AddButton("other", {130, 10}, 3);
  // With three frames the fully pressed picture is frame 2.
  for (TImageButton* t : {a, b, other}) t->ToggleMode = true;
  a->Group = b->Group = 1;
  other->Group = 2;
  // One pressed button inside the clicked button's group and one outside it, to tell releasing the
  // group from releasing everything.
  for (TImageButton* t : {a, other}) {
    t->SetFrameIndex(2);
    t->Down = true;
  }
  time.Snapshot = [&] { return QString("a%1 b%2").arg(a->FrameIndex()).arg(b->FrameIndex()); };
  QString seenByHandler;
  // Replaces the handler from AddButton, so this click is not counted in clicks; what matters is
  // the state of a when the handler runs.
  b->OnClick = [&](TImageButton&) {
    seenByHandler = QString("a%1 %2").arg(a->FrameIndex()).arg(a->Down ? "down" : "up");
  };

  Click({95, 32});

  // First b plays forward to 2 while a stays down, then a plays back to 0.
  EXPECT_EQ(time.Shown, QStringList({"a2 b1", "a2 b2", "a1 b2", "a0 b2"}));
  EXPECT_EQ(seenByHandler, "a0 up");
  EXPECT_TRUE(b->Down);
  EXPECT_EQ(other->FrameIndex(), 2);
  EXPECT_TRUE(other->Down) << "another group is left alone";
}

// Outside the diamond the button is not there: the sibling beneath gets the
// whole press, in its own coordinates, and nothing reaches the window.
TEST_F(ButtonWindow, PointerEventsOutsideTheRegionGoToTheSiblingBeneath) {
  // Creation order sets the stacking: far at the bottom, near above it, the button on top.
  Recorder* far = AddRecorder({0, 0, 200, 200});
  Recorder* near = AddRecorder({90, 40, 40, 40});
  TImageButton* b = AddButton("b", {100, 50});  // (102, 52) lies outside its diamond

  DoubleClick({102, 52});  // press, release, double click, release
  // Window point (102, 52) less the recorder's corner (90, 40) gives 12,12.
  EXPECT_EQ(near->Log, QStringList({"press 12,12", "release 12,12", "double 12,12", "release 12,12"}));
  EXPECT_TRUE(far->Log.isEmpty()) << "only the nearest one beneath";

  near->hide();
  Click({102, 52});
  EXPECT_EQ(far->Log, QStringList({"press 102,52", "release 102,52"})) << "hidden controls take nothing";

  QWheelEvent wheel(QPointF(2, 2), QPointF(), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  // Sent straight to the button at its local (2, 2), the same window point as before, and expected
  // in the coordinates of far, which starts at the window's corner.
  QCoreApplication::sendEvent(b, &wheel);
  EXPECT_EQ(far->Log.last(), "wheel 102,52");

  far->hide();
  Click({102, 52});  // nothing beneath: dropped
  EXPECT_TRUE(clicks.isEmpty());
  EXPECT_TRUE(time.Holds.empty()) << "no frames played";
  // The window is a Recorder as well, so an event left unaccepted by the button would show up in
  // its log.
  EXPECT_TRUE(window.Log.isEmpty()) << "nothing reaches the window";
}

// Once the press is the button's, the rest of it is too, wherever the
// pointer goes: released in a corner of the rectangle it still clicks.
TEST_F(ButtonWindow, ThePressHoldsThePointerUntilItsRelease) {
  Recorder* beneath = AddRecorder({0, 0, 300, 200});
  AddButton("b", {100, 50});
  Press({125, 72});
  // Local (1, 1) is inside the button's rectangle but outside its diamond. A new press there would
  // go to the recorder, yet this release belongs to the button.
  QTest::mouseMove(Handle(), {101, 51});
  Release({101, 51});
  EXPECT_EQ(clicks, QStringList({"b"}));
  EXPECT_TRUE(beneath->Log.isEmpty());
}

TEST_F(ButtonWindow, ARegionOfTwoVerticesPassesEverythingOn) {
  Recorder* beneath = AddRecorder({0, 0, 300, 200});
  TImageButton* b = AddButton("b", {100, 50});
  b->HitRegion.Clear();
  b->HitRegion.AddPoint(0, 0);
  // The click below lands at local (25, 22), exactly on the line between these two points, and
  // still does not count as inside: a region needs an area.
  b->HitRegion.AddPoint(50, 44);
  Click({125, 72});
  EXPECT_EQ(beneath->Log, QStringList({"press 125,72", "release 125,72"}));
  EXPECT_TRUE(clicks.isEmpty());
}

// An owner's own press or release handler replaces the button's: the
// handler hears of the press or release, no frames are played and Down is
// left to the owner; the click still comes with a release inside.
TEST_F(ButtonWindow, TheOwnersMouseHandlersReplaceTheBuiltInPressAndRelease) {
  struct Case {
    const char* name;
    bool ownPress, ownRelease;
    QStringList frames;  // frames held, in order
    bool endDown;
  };
  const Case cases[] = {
      {"own press", true, false, {}, false},
      {"own release", false, true, Frames({1, 2, 3}), true},
      {"both", true, true, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TImageButton* b = AddButton(c.name, {100, 50});
    b->ToggleMode = true;
    QStringList heard;
    if (c.ownPress)
      b->OnMouseDown = [&](TImageButton&, QMouseEvent& e) {
        heard << QString("down %1").arg(e.position().x());
      };
    if (c.ownRelease)
      b->OnMouseUp = [&](TImageButton&, QMouseEvent& e) { heard << QString("up %1").arg(e.position().x()); };
    time.Shown.clear();
    time.Snapshot = [b] { return QString::number(b->FrameIndex()); };
    clicks.clear();

    Click({125, 72});

    QStringList expected;
    if (c.ownPress) expected << "down 25";
    if (c.ownRelease) expected << "up 25";
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(time.Shown, c.frames);
    EXPECT_EQ(b->Down, c.endDown);
    EXPECT_EQ(clicks, QStringList{c.name});
    delete b;
  }
}

TEST_F(ButtonWindow, SimulateClickIsAClickAtTheCentre) {
  TImageButton* b = AddButton("b", {100, 50});
  b->ToggleMode = true;
  time.Snapshot = [b] { return QString::number(b->FrameIndex()); };
  // A second simulated click during the animation is refused.
  time.DuringHold = [b] { b->SimulateClick(); };
  // The whole click, animation included, is over when this returns, so the results can be checked
  // at once.
  b->SimulateClick();
  // Had a nested call been accepted, more frames would have been held and more clicks logged than
  // these.
  EXPECT_EQ(time.Shown, Frames({1, 2, 3}));
  EXPECT_EQ(clicks, QStringList({"b"}));
  EXPECT_TRUE(b->Down);
}

TEST_F(ButtonWindow, SimulateClickWithTheCentreOutsideTheRegionClicksTheControlBeneath) {
  Recorder* beneath = AddRecorder({80, 40, 100, 100});
  TImageButton* b = AddButton("b", {100, 50});
  b->HitRegion.Clear();
  // A small triangle in the top left corner, far from the centre at (25, 22).
  for (QPoint p : {QPoint(0, 0), QPoint(0, 10), QPoint(10, 0)}) b->HitRegion.AddPoint(p.x(), p.y());
  b->SimulateClick();
  // The button's centre is (125, 72) in the window; less the recorder's corner (80, 40) that is
  // 45,32.
  EXPECT_EQ(beneath->Log, QStringList({"press 45,32", "release 45,32"}));
  EXPECT_TRUE(clicks.isEmpty());
  EXPECT_EQ(b->FrameIndex(), 0);
}

}  // namespace
