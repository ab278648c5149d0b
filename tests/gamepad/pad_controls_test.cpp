// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pad reports in, control presses and releases out: the stick's dead zone
// and hysteresis, several pads, unplugging and the inactive window.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

#include "gamepad/PadControls.h"

namespace {

using gamepad::PadControl;
using gamepad::PadControls;
using gamepad::StickAxis;

// One thing that happens, in a small language of its own:
//   {Pad, 'b', control, 1 or 0}   a button down or up
//   {Pad, 'x' or 'y', value}      the stick's position on an axis
//   {Pad, 'r'}                    the pad is pulled out
//   {0, 'a', 1 or 0}              the window becomes active or not
struct Step {
  // Tells the pads of a case apart; the steps about the window carry 0, as they belong to no pad.
  int Pad;
  char What;
  // A position for 'x' and 'y', a yes or no for 'b' and 'a', and unused for 'r'.
  int Value;
  // Read for 'b' steps only; the default lets the other steps leave it out.
  PadControl Control = PadControl::A;
};

Step Button(int pad, PadControl control, bool down) { return {pad, 'b', down ? 1 : 0, control}; }
// The pad comes last and defaults to 1, unlike in Button, so StickX(0, 2) centres the stick of pad
// 2.
Step StickX(int value, int pad = 1) { return {pad, 'x', value}; }
Step StickY(int value, int pad = 1) { return {pad, 'y', value}; }
Step Removed(int pad) { return {pad, 'r', 0}; }
Step Active(bool active) { return {0, 'a', active ? 1 : 0}; }

// What is reported, as "+Name" and "-Name" in order, each with the step's
// number as its time.
std::string Play(const std::vector<Step>& steps, bool startActive = true) {
  QStringList reports;
  PadControls controls([&](PadControl control, bool pressed, std::uint32_t time) {
    reports << QStringLiteral("%1%2@%3")
                   .arg(QLatin1String(pressed ? "+" : "-"), QLatin1String(gamepad::PadControlName(control)))
                   .arg(time);
  });
  // Set at time 0, before the first step at time 1, so a report caused by the starting state would
  // stand out as "@0".
  controls.SetActive(startActive, 0);
  std::uint32_t time = 0;
  for (const Step& step : steps) {
    // Counted up before the step is played, so the first step has time 1 and "@3" in an expected
    // string means the third step of its case.
    ++time;
    switch (step.What) {
      case 'b': controls.ButtonChanged(step.Pad, step.Control, step.Value != 0, time); break;
      case 'x': controls.StickMoved(step.Pad, StickAxis::X, step.Value, time); break;
      case 'y': controls.StickMoved(step.Pad, StickAxis::Y, step.Value, time); break;
      case 'r': controls.PadRemoved(step.Pad, time); break;
      // Takes the 'a' steps, and with them any letter not listed above.
      default: controls.SetActive(step.Value != 0, time); break;
    }
  }
  return reports.join(u' ').toStdString();
}

// Reports holds the full expected output of Play, so a report too many fails a case just as a
// missing one does. StartActive is last so that cases with an active window can omit it.
struct Case {
  const char* Name;
  std::vector<Step> Steps;
  const char* Reports;
  bool StartActive = true;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.Name; }

class PadControlsTest : public ::testing::TestWithParam<Case> {};

TEST_P(PadControlsTest, ReportsEachPressAndReleaseOnce) {
  EXPECT_EQ(Play(GetParam().Steps, GetParam().StartActive), GetParam().Reports);
}

// Taken from the class so the cases follow its thresholds. A stick presses on reaching kPress and
// lets go only below kRelease: at kRelease itself a held stick stays held, and a resting one stays
// at rest.
constexpr int kPress = PadControls::kStickPress;
constexpr int kRelease = PadControls::kStickRelease;

// Two cases are worth tracing. With X held by pads 1 and 2, the release by pad 1 at step 3 is
// silent and "-X@7" comes when pad 2 lets go. With the window inactive at first, the stick pushed
// at step 2 is still out at step 4, after activation, yet gives nothing; it must return to the
// middle at step 7 before step 8 counts as a press. The names become part of the test names, so
// they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, PadControlsTest,
    ::testing::Values(
        Case{"AStickAtRestOrDriftingGivesNothing",
             {StickX(300), StickX(-6000), StickY(kRelease), StickX(kPress - 1), StickY(-(kPress - 1)),
              StickX(0)},
             ""},
        Case{"AHeldStickGivesOnePressAndLetsGoOnlyNearTheMiddle",
             {StickX(kPress), StickX(kPress - 1), StickX(32767), StickX(kRelease), StickX(kPress),
              StickX(kRelease - 1), StickX(kRelease)},
             "+Stick right@1 -Stick right@6"},
        Case{"AFlickAcrossReleasesOneSideBeforeItPressesTheOther",
             {StickX(-32768), StickX(32767), StickX(-32768)},
             "+Stick left@1 -Stick left@2 +Stick right@2 -Stick right@3 +Stick left@3"},
        Case{"TheAxesAreDirectionsOfTheirOwn",
             {StickY(32767), StickX(-20000), StickY(0), StickY(-20000), StickX(0)},
             "+Stick down@1 +Stick left@2 -Stick down@3 +Stick up@4 -Stick left@5"},
        Case{"ARepeatedReportChangesNothing",
             {Button(1, PadControl::A, true), Button(1, PadControl::A, true), Button(1, PadControl::A, false),
              Button(1, PadControl::A, false)},
             "+A@1 -A@3"},
        Case{"AControlIsDownWhileAnyPadHoldsIt",
             {Button(1, PadControl::X, true), Button(2, PadControl::X, true), Button(1, PadControl::X, false),
              StickX(-30000, 1), StickX(-30000, 2), StickX(0, 2), Button(2, PadControl::X, false),
              StickX(0, 1)},
             "+X@1 +Stick left@4 -X@7 -Stick left@8"},
        Case{"APadPulledOutLetsGoOfWhatItHeld",
             {Button(1, PadControl::B, true), StickX(-30000), Button(2, PadControl::Start, true),
              Button(2, PadControl::B, true), Removed(1), Removed(2), Removed(3)},
             "+B@1 +Stick left@2 +Start@3 -Stick left@5 -B@6 -Start@6"},
        Case{"AnInactiveWindowHearsNothingAndAControlHeldMeanwhileMustBePressedAgain",
             {Button(1, PadControl::A, true), StickX(30000), Active(true), StickX(20000),
              Button(1, PadControl::A, false), Button(1, PadControl::A, true), StickX(0), StickX(30000)},
             "+A@6 +Stick right@8",
             false},
        Case{"GoingInactiveReleasesWhatWasHeld",
             {Button(1, PadControl::DpadLeft, true), StickY(30000), Active(false),
              Button(1, PadControl::DpadLeft, false), Button(1, PadControl::DpadRight, true), StickY(0),
              Active(true), Button(1, PadControl::DpadRight, false)},
             "+D-pad left@1 +Stick down@2 -D-pad left@3 -Stick down@3"}),
    [](const ::testing::TestParamInfo<Case>& param) { return param.param.Name; });

}  // namespace
