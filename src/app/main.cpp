// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: one copy only, the title window, then the game window
// (its dialogs made on first use), the event loop.

#include <malloc.h>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QPixmapCache>
#include <QScreen>
#include <QString>
#include <QThreadPool>
#include <exception>
#include <memory>
#include <thread>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/FirstFrame.h"
#include "app/title.h"
#include "desktop/FocusRing.h"
#include "desktop/Fonts.h"
#include "desktop/Keyboard.h"
#include "desktop/Messages.h"
#include "desktop/SessionBus.h"
#include "desktop/SingleInstance.h"
#include "files/Paths.h"
#include "pictures/Pictures.h"
#include "pictures/PicturesAhead.h"
#include "scores/ScoreBook.h"
#include "scores/ui/ScoreBoxes.h"
#include "settings/GameState.h"
#include "window/MainWindow.h"

namespace {

// The title window; false when the player did not press "Start". It is
// gone before the game window is created. Switched off, it is not even
// built (its fonts and pictures would stay with the game for nothing), but
// a palette display is still refused.
bool PassTitle() {
  if (TfmTitle::SwitchedOff(files::SettingsPath())) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return !TfmTitle::RefusePaletteDisplay(screen ? screen->depth() : 32);
  }
  TfmTitle title;
  return title.ShowTitle() == TfmTitle::mrOk;
}

// The game window, shown by FormCreate. Its dialogs are made when the
// player first opens each. The pictures of its first frame (the background
// at the size the settings give) are unpacked on the second core while it
// is made; it loads its labels' face meanwhile.
std::unique_ptr<TfmMain> CreateWindow(platform::HeldKeys& keys, scores::ScoreBook& scores) {
  GameState settings;
  settings.Load(files::SettingsPath());
  const QScreen* screen = QGuiApplication::primaryScreen();
  const pictures::PicturesAhead pictures(TfmMain::FirstFramePictures(settings.GetSize()),
                                         screen ? screen->devicePixelRatio() : 1.0);
  auto fmMain = std::make_unique<TfmMain>(keys, scores);
  fmMain->SetDialogs(GameDialogs(*fmMain, scores));
  fmMain->FormCreate();
  return fmMain;
}

// The icon of every window on an X11 task bar, at the sizes panels and
// window switchers show (the desktop entry names the installed icons for the
// menu, and Wayland desktops take those).
void SetWindowIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48, 64})
    icon.addPixmap(
        QPixmap::fromImage(pictures::RenderPicture(QStringLiteral("AppIcon"), QSize(size, size), 1.0)));
  QApplication::setWindowIcon(icon);
}

// Once the first window has painted its first frame: the icon, which the
// desktop picks up then. It is the last picture of the start, so what the
// start read and freed then goes back to the system.
void FinishStart() {
  SetWindowIcon();
  // The desktop took the icon at its sizes through Qt's pixmap cache, whose
  // flush timer would wake the game 30 s on.
  QPixmapCache::clear();
  pictures::ReleasePictureArchivePages();
  malloc_trim(0);  // heap pages the start's temporaries left free
}

}  // namespace

int main(int argc, char** argv) {
  // --help and --version are answered, and any other argument of ours
  // refused, before anything else: they need no display, and a copy already
  // running does not matter to them.
  if (const auto status = app::AnswerCommandLine(argc, argv)) return *status;
  // Before any thread starts, as it sets the environment.
  const bool sessionBusMayRun = desktop::LaunchNoSessionBus();
  // The font configuration is read on the second core meanwhile. Started
  // this early it is done before most of the application object's making,
  // which it slows.
  std::jthread fontConfiguration = desktop::ReadFontConfiguration();
  // Taken at once and held until the process ends.
  const desktop::SingleInstanceLock instance(QStringLiteral("SelvanorRun"));

  GravokApplication app(argc, argv);
  // And the session bus, where one may run, is joined on another while the
  // window is built; it goes (joined) before the application object.
  const std::jthread sessionBus = sessionBusMayRun ? desktop::JoinSessionBus() : std::jthread();
  fontConfiguration.join();
  // Qt's painter spreads large fills over a pool of threads, which would
  // otherwise each wake once, 30 s on, to end: idle, they wait without a
  // timeout instead.
  QThreadPool::globalInstance()->setExpiryTimeout(-1);
  if (instance.Result() == desktop::SingleInstanceLock::Outcome::AlreadyRunning) {
    desktop::ShowMessage(nullptr, QStringLiteral("Already running."));
    return 1;
  }
  // Under the lock, so two starts never move the same file.
  files::MoveOldUserFiles();
  desktop::InstallFontSubstitutions();
  desktop::KeyboardMonitor keyboard;
  // The dialogs' controls show where the keyboard's focus is.
  const desktop::FocusRing focusRing;
  const AfterFirstFrame afterFirstFrame(FinishStart);

  // The run's score table, read when the player first opens it.
  ScoreBoxes scoreBoxes;
  scores::ScoreBook scoreBook(files::ScorePath(), scoreBoxes);
  std::unique_ptr<TfmMain> fmMain;
  try {
    if (!PassTitle()) return 0;
    // The help page is found by the game window itself (it looks beside
    // the executable, then where the game was installed).
    fmMain = CreateWindow(keyboard, scoreBook);
  } catch (const std::exception& e) {
    desktop::ShowMessage(nullptr, QString::fromLocal8Bit(e.what()));
    return 0;
  } catch (...) {
    desktop::ShowMessage(nullptr, QStringLiteral("Unexpected error."));
    return 0;
  }
  QApplication::exec();
  return 0;
}
