// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pads through SDL's game controllers, played with SDL's virtual pads:
// buttons and the stick as controls, pads pulled out and plugged in, the
// inactive window, and SDL keeping to its game controllers.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <memory>

#include "gamepad/Gamepad.h"
#include "gamepad/sdl/SdlPads.h"
#include "gamepad/sdl/VirtualPad.h"
#include "support/Mapped.h"

namespace {

using gamepad::PadControl;
using gamepad::VirtualPad;

class SdlPadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(empty.isValid());
    // Folders without devices: the pads here are SDL's virtual ones (the
    // machine's own pads, if it has any, are read by SDL too but are
    // neither pressed nor moved during the test).
    pad = std::make_unique<gamepad::Gamepad>(gamepad::InputFolders{empty.path(), empty.path()},
                                             [this](gamepad::PadListener& listener, QString& failure) {
                                               auto sdl =
                                                   std::make_unique<gamepad::SdlPads>(listener, failure);
                                               driver = sdl.get();
                                               return sdl->Started() ? std::move(sdl) : nullptr;
                                             });
    pad->LoadDriver();
    ASSERT_NE(driver, nullptr);
    QObject::connect(pad.get(), &gamepad::Gamepad::Pressed,
                     [this](PadControl c, std::uint32_t) { Log(u'+', c); });
    QObject::connect(pad.get(), &gamepad::Gamepad::Released,
                     [this](PadControl c, std::uint32_t) { Log(u'-', c); });
    pad->SetWindowActive(true);
  }

  void Log(QChar sign, PadControl control) {
    reports << sign + QString::fromLatin1(gamepad::PadControlName(control));
  }
  // What the pads reported since the last call.
  QString Read() {
    driver->Pump();
    QString text = reports.join(u' ');
    reports.clear();
    return text;
  }

  QTemporaryDir empty;
  std::unique_ptr<gamepad::Gamepad> pad;
  gamepad::SdlPads* driver = nullptr;
  QStringList reports;
};

TEST_F(SdlPadsTest, EachButtonIsReportedAsItsControlAndTheOthersNot) {
  VirtualPad virtualPad;
  EXPECT_EQ(Read(), QString());
  EXPECT_EQ(pad->PadNames(), QStringList{QStringLiteral("Virtual pad")});
  const struct {
    SDL_GameControllerButton Button;
    const char* Reports;
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "+D-pad left -D-pad left"},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "+D-pad right -D-pad right"},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, "+D-pad up -D-pad up"},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "+D-pad down -D-pad down"},
      {SDL_CONTROLLER_BUTTON_A, "+A -A"},
      {SDL_CONTROLLER_BUTTON_B, "+B -B"},
      {SDL_CONTROLLER_BUTTON_X, "+X -X"},
      {SDL_CONTROLLER_BUTTON_Y, "+Y -Y"},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "+Left shoulder -Left shoulder"},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "+Right shoulder -Right shoulder"},
      {SDL_CONTROLLER_BUTTON_START, "+Start -Start"},
      {SDL_CONTROLLER_BUTTON_BACK, "+Back -Back"},
      {SDL_CONTROLLER_BUTTON_GUIDE, ""},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, ""},
      {SDL_CONTROLLER_BUTTON_PADDLE1, ""},
  };
  for (const auto& c : cases) {
    virtualPad.SetButton(c.Button, true);
    const QString down = Read();
    virtualPad.SetButton(c.Button, false);
    const QString up = Read();
    EXPECT_EQ(QStringList({down, up}).join(u' ').trimmed(), QString::fromLatin1(c.Reports))
        << SDL_GameControllerGetStringForButton(c.Button);
  }
}

TEST_F(SdlPadsTest, TheLeftStickGivesADirectionOncePastItsDeadZoneAndTheOtherAxesNothing) {
  VirtualPad virtualPad;
  Read();
  const struct {
    SDL_GameControllerAxis Axis;
    int Value;
    const char* Reports;
  } steps[] = {
      // At rest and drifting: nothing.
      {SDL_CONTROLLER_AXIS_LEFTX, 2500, ""},
      {SDL_CONTROLLER_AXIS_LEFTX, -7000, ""},
      {SDL_CONTROLLER_AXIS_LEFTY, 9000, ""},
      // Pushed: one press, however it wavers, until it is nearly back.
      {SDL_CONTROLLER_AXIS_LEFTX, 20000, "+Stick right"},
      {SDL_CONTROLLER_AXIS_LEFTX, 12000, ""},
      {SDL_CONTROLLER_AXIS_LEFTX, 32767, ""},
      {SDL_CONTROLLER_AXIS_LEFTX, 9000, ""},
      {SDL_CONTROLLER_AXIS_LEFTX, 5000, "-Stick right"},
      // Flicked across, and down.
      {SDL_CONTROLLER_AXIS_LEFTX, -32768, "+Stick left"},
      {SDL_CONTROLLER_AXIS_LEFTX, 32767, "-Stick left +Stick right"},
      {SDL_CONTROLLER_AXIS_LEFTY, 25000, "+Stick down"},
      {SDL_CONTROLLER_AXIS_LEFTY, -25000, "-Stick down +Stick up"},
      {SDL_CONTROLLER_AXIS_LEFTY, 0, "-Stick up"},
      {SDL_CONTROLLER_AXIS_LEFTX, 0, "-Stick right"},
      // The right stick and the triggers are not read.
      {SDL_CONTROLLER_AXIS_RIGHTX, -32768, ""},
      {SDL_CONTROLLER_AXIS_RIGHTY, 32767, ""},
      {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, ""},
  };
  for (const auto& step : steps) {
    virtualPad.SetAxis(step.Axis, step.Value);
    EXPECT_EQ(Read(), QString::fromLatin1(step.Reports))
        << SDL_GameControllerGetStringForAxis(step.Axis) << " at " << step.Value;
  }
}

TEST_F(SdlPadsTest, APadPulledOutLetsGoAndOnePluggedInWorksAtOnce) {
  auto first = std::make_unique<VirtualPad>("First pad");
  Read();
  first->SetButton(SDL_CONTROLLER_BUTTON_A, true);
  first->SetAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
  EXPECT_EQ(Read(), QStringLiteral("+Stick left +A"));

  VirtualPad second("Second pad");
  EXPECT_EQ(Read(), QString());
  EXPECT_EQ(pad->PadNames().size(), 2);
  second.SetButton(SDL_CONTROLLER_BUTTON_A, true);  // A is held by the first already
  second.SetButton(SDL_CONTROLLER_BUTTON_B, true);
  EXPECT_EQ(Read(), QStringLiteral("+B"));

  first.reset();  // pulled out holding A and the stick: the second still holds A
  EXPECT_EQ(Read(), QStringLiteral("-Stick left"));
  EXPECT_EQ(pad->PadNames(), QStringList{QStringLiteral("Second pad")});
  second.Unplug();
  EXPECT_EQ(Read(), QStringLiteral("-A -B"));
  EXPECT_TRUE(pad->PadNames().isEmpty());
}

TEST_F(SdlPadsTest, AnInactiveWindowDropsThePadsInput) {
  VirtualPad virtualPad;
  Read();
  virtualPad.SetButton(SDL_CONTROLLER_BUTTON_X, true);
  virtualPad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
  EXPECT_EQ(Read(), QStringLiteral("+Stick down +X"));

  pad->SetWindowActive(false);  // what was held is let go
  EXPECT_EQ(reports.join(u' '), QStringLiteral("-Stick down -X"));
  reports.clear();
  virtualPad.SetButton(SDL_CONTROLLER_BUTTON_START, true);
  virtualPad.SetButton(SDL_CONTROLLER_BUTTON_X, false);
  EXPECT_EQ(Read(), QString());

  // Back: Start, held all along, counts only once pressed again.
  pad->SetWindowActive(true);
  virtualPad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(Read(), QStringLiteral("+A"));
  virtualPad.SetButton(SDL_CONTROLLER_BUTTON_START, false);
  EXPECT_EQ(Read(), QString());
  virtualPad.SetButton(SDL_CONTROLLER_BUTTON_START, true);
  EXPECT_EQ(Read(), QStringLiteral("+Start"));
}

// How many threads the process runs.
int Threads() {
  return static_cast<int>(
      QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

TEST(SdlPads, SdlStartsItsGameControllersAndNothingElse) {
  struct NoListener final : gamepad::PadListener {
    void PadAdded(int, const QString&) override {}
    void PadRemoved(int) override {}
    void ButtonChanged(int, PadControl, bool) override {}
    void StickMoved(int, gamepad::StickAxis, int) override {}
  } listener;
  const int threads = Threads();
  QString failure;
  {
    gamepad::SdlPads pads(listener, failure);
    ASSERT_TRUE(pads.Started()) << failure.toStdString();
    pads.Pump();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_HAPTIC | SDL_INIT_SENSOR), 0U);
    EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0U);
    for (const int signal : {SIGINT, SIGTERM}) {
      struct sigaction action {};
      ::sigaction(signal, nullptr, &action);
      EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << signal;
    }
    EXPECT_EQ(Threads(), threads);
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0U);
}

}  // namespace
