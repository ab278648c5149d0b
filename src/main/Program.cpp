// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: one copy only, the title window, then the game window
// and its dialogs, the message loop.

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <cstdio>
#include <exception>
#include <memory>

#include "main/Application.h"
#include "main/main.h"
#include "main/title.h"
#include "platform/DialogPlacement.h"
#include "platform/Fonts.h"
#include "platform/Keyboard.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Pictures.h"
#include "platform/SingleInstance.h"
#include "scores/ui/Name.h"
#include "scores/ui/ScoreTable.h"
#include "settings/ui/Options.h"

namespace {

// For scripted runs without anyone at the screen (the start-up tests): every
// message box is written to standard error instead of waiting for a click,
// and every question is answered No.
void AnswerBoxesOnStandardError() {
  if (qEnvironmentVariableIsEmpty("GRAVOK_BOXES_TO_STDERR")) return;
  platform::SetBoxHook([](platform::BoxKind kind, const QString& text) {
    std::fprintf(stderr, "%s: %s\n", kind == platform::BoxKind::Message ? "message" : "question",
                 text.toLocal8Bit().constData());
    return kind == platform::BoxKind::Message ? platform::Answer::Ok : platform::Answer::No;
  });
}

// The title window; false when the player did not press "Start". It is
// gone before the game window is created.
bool PassTitle() {
  TfmTitle title;
  return title.ShowTitle() == TfmTitle::mrOk;
}

// The game window, shown by FormCreate, then its dialogs: the game is on
// the screen before they exist. The dialogs are the window's Qt children
// and go with it.
std::unique_ptr<TfmMain> CreateWindows() {
  auto fmMain = std::make_unique<TfmMain>();
  fmMain->FormCreate();
  auto* fmScore = new TfmScore(fmMain.get());
  auto* fmOptions = new TfmOptions(fmMain.get());
  auto* fmName = new TfmName(fmMain.get());
  for (QWidget* dialog :
       {static_cast<QWidget*>(fmScore), static_cast<QWidget*>(fmOptions), static_cast<QWidget*>(fmName)})
    platform::KeepCentredOnParent(*dialog);
  fmMain->SetDialogs({fmOptions, fmName, fmScore});
  return fmMain;
}

}  // namespace

int main(int argc, char** argv) {
  // Taken before anything else and held until the process ends.
  const platform::SingleInstanceLock instance(QStringLiteral("SelvanorRun"));

  GravokApplication app(argc, argv);
  AnswerBoxesOnStandardError();
  if (instance.Result() == platform::SingleInstanceLock::Outcome::AlreadyRunning) {
    platform::ShowMessage(nullptr, QStringLiteral("Already running."));
    return 1;
  }
  // Under the lock, so two starts never move the same file.
  platform::MoveOldUserFiles();
  platform::InstallFontSubstitutions();
  platform::KeyboardMonitor keyboard;
  // The icon of every window on the task bar (the desktop entry names the
  // same picture for the menu).
  app.setWindowIcon(QIcon(QPixmap::fromImage(platform::RenderPicture(QStringLiteral("AppIcon")))));

  std::unique_ptr<TfmMain> fmMain;
  try {
    if (!PassTitle()) return 0;
    // The help page is found by the game window itself (it looks beside
    // the executable, then where the game was installed).
    fmMain = CreateWindows();
  } catch (const std::exception& e) {
    platform::ShowMessage(nullptr, QString::fromLocal8Bit(e.what()));
    return 0;
  } catch (...) {
    platform::ShowMessage(nullptr, QStringLiteral("Unexpected error."));
    return 0;
  }
  app.exec();
  return 0;
}
