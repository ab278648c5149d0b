// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamepad/Gamepad.h"

#include <fcntl.h>
#include <unistd.h>
#include <QFile>
#include <QSocketNotifier>
#include <cerrno>

#include "files/ErrorLog.h"
#include "files/Modules.h"
#include "platform/Clock.h"

namespace gamepad {

// A pad's device, opened by the game only to learn when it has input: the
// kernel gives every reader of a device its own copy of the events, so
// this copy is read and thrown away, and the driver then reads its own.
class Gamepad::WakeDevice {
 public:
  WakeDevice(int fd, const std::function<void()>& woken) : fd_(fd), notifier_(fd, QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, &notifier_, [this, woken] {
      Drain();
      woken();
    });
  }
  ~WakeDevice() { ::close(fd_); }
  // It ended or failed; a device of the same name is opened afresh.
  bool Gone() const { return !notifier_.isEnabled(); }
  WakeDevice(const WakeDevice&) = delete;
  WakeDevice& operator=(const WakeDevice&) = delete;

  static std::unique_ptr<WakeDevice> Open(const QString& path, const std::function<void()>& woken) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;  // no permission yet, or gone again: the next change of the folder retries
    return std::make_unique<WakeDevice>(fd, woken);
  }

 private:
  // Reads until nothing is left. A device that is gone (an error other
  // than "nothing yet", or an end) is not watched any more, so that it
  // cannot wake the game over and over before the folder tells that it
  // went; the folder's next change opens it again if it is still there.
  void Drain() {
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n > 0) continue;
      if (n < 0 && errno == EINTR) continue;
      if (n == 0 || errno != EAGAIN) notifier_.setEnabled(false);
      return;
    }
  }

  int fd_;
  QSocketNotifier notifier_;
};

Gamepad::Gamepad(QObject* parent) : Gamepad(InputFolders{}, OpenModuleDriver, parent) {}

Gamepad::Gamepad(InputFolders folders, DriverOpener openDriver, QObject* parent)
    : QObject(parent),
      folders_(std::move(folders)),
      openDriver_(std::move(openDriver)),
      devicesWatch_(folders_.Devices, [this] { Rescan(); }),
      controls_([this](PadControl control, bool pressed, std::uint32_t time) {
        if (pressed)
          emit Pressed(control, time);
        else
          emit Released(control, time);
      }) {
  if (!qEnvironmentVariableIsEmpty("GRAVOK_VIRTUAL_PAD")) LoadDriver();
  Rescan();
}

// The devices go, then the driver, which reports nothing on its way out.
Gamepad::~Gamepad() = default;

void Gamepad::SetWindowActive(bool active) { controls_.SetActive(active, platform::TickCount()); }

void Gamepad::LoadDriver() {
  if (driver_ || driverFailed_) return;
  QString failure;
  driver_ = openDriver_(*this, failure);
  if (driver_) return;
  driverFailed_ = true;
  files::LogError(QStringLiteral("Gamepad"),
                  QStringLiteral("the pads cannot be read (%1): the game plays without them").arg(failure));
}

void Gamepad::Rescan() {
  const QStringList pads = PadDevices(folders_.Classes);
  if (!pads.isEmpty()) LoadDriver();
  if (!driver_) return;
  WatchPads(pads);
  PumpSoon();
}

void Gamepad::WatchPads(const QStringList& pads) {
  for (auto it = wakeDevices_.begin(); it != wakeDevices_.end();) {
    it = pads.contains(it->first) && !it->second->Gone() ? std::next(it) : wakeDevices_.erase(it);
  }
  for (const QString& pad : pads) {
    if (wakeDevices_.contains(pad)) continue;
    if (auto device = WakeDevice::Open(folders_.Devices + u'/' + pad, [this] { PumpSoon(); }))
      wakeDevices_.emplace(pad, std::move(device));
  }
}

// The driver reads from the event loop, not from inside the signal that
// woke it: what it reports may run a nested loop (the keyboard drop's), in
// which the device or the folder that woke it may change.
void Gamepad::PumpSoon() {
  if (pumpQueued_) return;
  pumpQueued_ = true;
  QMetaObject::invokeMethod(this, &Gamepad::Pump, Qt::QueuedConnection);
}

void Gamepad::Pump() {
  pumpQueued_ = false;
  if (driver_) driver_->Pump();
}

void Gamepad::PadAdded(int pad, const QString& name) {
  names_.insert(pad, name);
  emit PadsChanged();
}

void Gamepad::PadRemoved(int pad) {
  controls_.PadRemoved(pad, platform::TickCount());
  names_.remove(pad);
  emit PadsChanged();
}

void Gamepad::ButtonChanged(int pad, PadControl button, bool down) {
  controls_.ButtonChanged(pad, button, down, platform::TickCount());
}

void Gamepad::StickMoved(int pad, StickAxis axis, int value) {
  controls_.StickMoved(pad, axis, value, platform::TickCount());
}

std::unique_ptr<PadDriver> OpenModuleDriver(PadListener& listener, QString& failure) {
  const auto open = reinterpret_cast<OpenPadDriverFunction>(
      files::ModuleEntry(QStringLiteral("gravok-gamepad.so"), kOpenPadDriverSymbol, &failure));
  if (!open) return nullptr;
  return std::unique_ptr<PadDriver>(open(listener, failure));
}

}  // namespace gamepad
