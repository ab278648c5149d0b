// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The front of the pads: no module without a pad, pads noticed as they come,
// a pad's input waking the driver without any timer, the reports' times and
// the window's activity.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "PadFolders.h"
#include "files/Paths.h"
#include "gamepad/Gamepad.h"
#include "platform/Seams.h"
#include "support/Mapped.h"

namespace {

using gamepad::Gamepad;
using gamepad::PadControl;

// A driver that only counts how often it is asked to read, and lets the
// test report as a pad would.
struct FakeDriver final : gamepad::PadDriver {
  explicit FakeDriver(int& pumps) : pumps_(pumps) {}
  void Pump() override { ++pumps_; }
  int& pumps_;
};

class GamepadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(user.isValid());
    seams->Folders = platform::GameFolders{user.path(), user.path()};
    seams->Ticks = [this] { return now; };
  }

  // A gamepad on the test's folders whose driver is the fake.
  std::unique_ptr<Gamepad> Make() {
    return std::make_unique<Gamepad>(folders.Folders(), [this](gamepad::PadListener& l, QString&) {
      ++opened;
      listener = &l;
      return std::make_unique<FakeDriver>(pumps);
    });
  }

  // Whether the gamepad or any of its objects holds a timer.
  static bool HasTimers(const Gamepad& pad) {
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher->registeredTimers(const_cast<Gamepad*>(&pad)).isEmpty()) return true;
    for (QObject* child : pad.findChildren<QObject*>())
      if (!dispatcher->registeredTimers(child).isEmpty()) return true;
    return false;
  }

  QTemporaryDir user;
  platform::ScopedSeams seams;
  std::uint32_t now = 1000;
  PadFolders folders;
  int opened = 0;
  int pumps = 0;
  gamepad::PadListener* listener = nullptr;
};

TEST_F(GamepadTest, TheModuleIsLoadedOnlyOnceAPadIsPresent) {
  ASSERT_FALSE(Mapped("libSDL2")) << "the game's libraries do not link it";
  folders.Add(QStringLiteral("event0"), KeyCapabilities({code::KeyEsc, code::KeyA}));
  folders.Add(QStringLiteral("event1"), KeyCapabilities({code::BtnLeft}));
  Gamepad pad(folders.Folders(), gamepad::OpenModuleDriver);
  EXPECT_FALSE(pad.DriverLoaded());
  EXPECT_FALSE(Mapped("gravok-gamepad.so"));
  EXPECT_FALSE(Mapped("libSDL2"));
  EXPECT_FALSE(HasTimers(pad));

  // A pad plugged in later: the folder's watch notices it.
  folders.Add(QStringLiteral("event2"), KeyCapabilities({code::BtnSouth}));
  QTRY_VERIFY(pad.DriverLoaded());
  EXPECT_TRUE(Mapped("gravok-gamepad.so"));
  EXPECT_TRUE(Mapped("libSDL2"));
}

TEST_F(GamepadTest, APadsInputWakesTheDriverAndAPadThatIsGoneNoLonger) {
  folders.Add(QStringLiteral("event3"), KeyCapabilities({code::BtnSouth}));
  const auto pad = Make();
  ASSERT_EQ(opened, 1);
  QTRY_COMPARE(pumps, 1);  // the pads present at the start
  EXPECT_FALSE(HasTimers(*pad));

  const int writer = ::open(QFile::encodeName(folders.Node(QStringLiteral("event3"))).constData(),
                            O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(writer, 0) << "the gamepad reads the pad's device";
  for (int input = 1; input <= 3; ++input) {
    ASSERT_EQ(::write(writer, "input", 5), 5);
    QTRY_COMPARE(pumps, 1 + input);
  }
  // The device ends (as one pulled out does): it wakes the driver once
  // more, and then never again, however long the loop runs.
  ::close(writer);
  QTRY_COMPARE(pumps, 5);
  for (int turn = 0; turn < 50; ++turn) QCoreApplication::processEvents();
  EXPECT_EQ(pumps, 5);

  // Its node and description go; a new pad comes, and once the gamepad
  // reads its device (a FIFO opens for writing only then), its input is
  // read.
  folders.Remove(QStringLiteral("event3"));
  folders.Add(QStringLiteral("event4"), KeyCapabilities({code::BtnTrigger}));
  int second = -1;
  QTRY_VERIFY((second = ::open(QFile::encodeName(folders.Node(QStringLiteral("event4"))).constData(),
                               O_WRONLY | O_NONBLOCK | O_CLOEXEC)) >= 0);
  QCoreApplication::processEvents();  // the reading the folder's change asked for
  const int before = pumps;
  ASSERT_EQ(::write(second, "input", 5), 5);
  QTRY_COMPARE(pumps, before + 1);
  ::close(second);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(HasTimers(*pad));
}

TEST_F(GamepadTest, AFolderOfDevicesThatIsNotThereYetIsWaitedFor) {
  const QString devices = folders.Folders().Devices;
  ASSERT_TRUE(QDir(devices).removeRecursively());
  const auto pad = Make();
  ASSERT_TRUE(QDir().mkdir(devices));  // the system's first input device
  folders.Add(QStringLiteral("event0"), KeyCapabilities({code::BtnSouth}));
  QTRY_COMPARE(opened, 1);
  // Watched now in the folder itself: the pad's device is read.
  int writer = -1;
  QTRY_VERIFY((writer = ::open(QFile::encodeName(folders.Node(QStringLiteral("event0"))).constData(),
                               O_WRONLY | O_NONBLOCK | O_CLOEXEC)) >= 0);
  ::close(writer);
}

TEST_F(GamepadTest, ReportsCarryTheirTimeAndComeOnlyWhileTheWindowIsActive) {
  const auto pad = Make();
  pad->LoadDriver();  // the player switched the gamepad on: no pad is needed
  ASSERT_NE(listener, nullptr);
  QSignalSpy pressed(pad.get(), &Gamepad::Pressed);
  QSignalSpy released(pad.get(), &Gamepad::Released);
  QSignalSpy padsChanged(pad.get(), &Gamepad::PadsChanged);

  listener->PadAdded(7, QStringLiteral("Test pad"));
  EXPECT_EQ(pad->PadNames(), QStringList{QStringLiteral("Test pad")});
  listener->ButtonChanged(7, PadControl::A, true);  // the window is not active yet
  EXPECT_EQ(pressed.count(), 0);

  pad->SetWindowActive(true);
  listener->ButtonChanged(7, PadControl::A, false);
  now = 1200;
  listener->StickMoved(7, gamepad::StickAxis::X, -30000);
  ASSERT_EQ(pressed.count(), 1);
  EXPECT_EQ(pressed.at(0).at(0).value<PadControl>(), PadControl::StickLeft);
  EXPECT_EQ(pressed.at(0).at(1).value<std::uint32_t>(), 1200U);
  EXPECT_TRUE(pad->Held(PadControl::StickLeft));

  now = 1250;
  pad->SetWindowActive(false);
  ASSERT_EQ(released.count(), 1);
  EXPECT_EQ(released.at(0).at(0).value<PadControl>(), PadControl::StickLeft);
  EXPECT_EQ(released.at(0).at(1).value<std::uint32_t>(), 1250U);

  listener->PadRemoved(7);
  EXPECT_TRUE(pad->PadNames().isEmpty());
  EXPECT_EQ(padsChanged.count(), 2);
}

TEST_F(GamepadTest, ADriverThatCannotBeOpenedIsTriedOnceAndLogged) {
  folders.Add(QStringLiteral("event5"), KeyCapabilities({code::BtnSouth}));
  Gamepad pad(folders.Folders(), [this](gamepad::PadListener&, QString& failure) {
    ++opened;
    failure = QStringLiteral("no such module");
    return std::unique_ptr<gamepad::PadDriver>();
  });
  EXPECT_FALSE(pad.DriverLoaded());
  folders.Add(QStringLiteral("event6"), KeyCapabilities({code::BtnSouth}));
  pad.LoadDriver();
  EXPECT_EQ(opened, 1);
  QFile log(files::ErrorLogPath());
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_TRUE(log.readAll().contains("the pads cannot be read (no such module)"));
}

}  // namespace
