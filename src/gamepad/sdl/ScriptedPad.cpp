// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamepad/sdl/ScriptedPad.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QList>
#include <cerrno>
#include <cstring>

namespace gamepad {

ScriptedPad::ScriptedPad(const QString& script, PadListener& listener, QString& failure)
    : pads_(listener, failure) {
  if (!pads_.Started()) return;
  // Opened for writing as well, so that the FIFO never reads as ended (and
  // ready) while no script writes to it.
  fd_ = ::open(QFile::encodeName(script).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) {
    failure = QStringLiteral("%1 cannot be opened: %2").arg(script, QString::fromLocal8Bit(strerror(errno)));
    return;
  }
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { ReadScript(); });
  pad_ = std::make_unique<VirtualPad>("Scripted pad");
}

ScriptedPad::~ScriptedPad() {
  notifier_.reset();
  if (fd_ >= 0) ::close(fd_);
}

void ScriptedPad::ReadScript() {
  char buffer[1024];
  ssize_t n = 0;
  while ((n = ::read(fd_, buffer, sizeof buffer)) > 0) pending_.append(buffer, n);
  // Each line is read by the pads before the next is played: SDL sees a
  // virtual pad's state only when it reads, and a button pressed and
  // released in between would never have been down.
  qsizetype end = 0;
  while ((end = pending_.indexOf('\n')) >= 0) {
    const QByteArray line = pending_.left(end);
    pending_.remove(0, end + 1);
    Play(line);
    Pump();
  }
}

void ScriptedPad::Play(const QByteArray& line) {
  const QList<QByteArray> words = line.simplified().split(' ');
  if (words.size() == 1 && words[0] == "unplug") {
    pad_.reset();
  } else if (words.size() == 1 && words[0] == "plug") {
    pad_ = std::make_unique<VirtualPad>("Scripted pad");
  } else if (words.size() == 2 && pad_) {
    bool number = false;
    const int value = words[1].toInt(&number);
    if (!number) return;
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(words[0].constData());
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(words[0].constData());
    if (button != SDL_CONTROLLER_BUTTON_INVALID)
      pad_->SetButton(button, value != 0);
    else if (axis != SDL_CONTROLLER_AXIS_INVALID)
      pad_->SetAxis(axis, value);
  }
}

}  // namespace gamepad
