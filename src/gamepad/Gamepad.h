// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "gamepad/FolderWatch.h"
#include "gamepad/PadControl.h"
#include "gamepad/PadControls.h"
#include "gamepad/PadDriver.h"
#include "gamepad/PadPresence.h"

namespace gamepad {

// The game's pads: reports their controls pressed and released (see
// PadControls), each with its time of platform::TickCount, for a table of
// bindings to turn into game actions. Pads may come and go at any time: one
// plugged in works at once, one pulled out lets go of what it held.
//
// No pad, no cost: SDL, which reads the pads, lives in the module
// gravok-gamepad.so, loaded only once a pad is present (or LoadDriver asks
// for it). Until then this watches the folder of input devices, which wakes
// the game only when a device comes or goes; afterwards it also watches each
// pad's device, and the driver reads only when one of them has input. No
// timer runs, with or without pads.
//
// A pad scripted through the environment (GRAVOK_VIRTUAL_PAD, see the
// module) counts as present.
class Gamepad : public QObject, private PadListener {
  Q_OBJECT

 public:
  // A driver reporting to the listener, or null with why in failure.
  using DriverOpener = std::function<std::unique_ptr<PadDriver>(PadListener& listener, QString& failure)>;

  // The system's pads, through the module.
  explicit Gamepad(QObject* parent = nullptr);
  Gamepad(InputFolders folders, DriverOpener openDriver, QObject* parent = nullptr);
  ~Gamepad() override;

  // Whether the game's window is the active one; it starts as not. Pads
  // act only while it is (PadControls).
  void SetWindowActive(bool active);

  // Loads the driver now, pads present or not: for a player who switched
  // the gamepad on. Does nothing once the driver is loaded or failed to be.
  void LoadDriver();
  bool DriverLoaded() const { return driver_ != nullptr; }

  // The names of the pads connected now, as the driver knows them.
  QStringList PadNames() const { return names_.values(); }
  // Pressed and not yet released.
  bool Held(PadControl control) const { return controls_.Held(control); }

 signals:
  void Pressed(gamepad::PadControl control, std::uint32_t time);
  void Released(gamepad::PadControl control, std::uint32_t time);
  // A pad came or went.
  void PadsChanged();

 private:
  class WakeDevice;

  // The devices changed: the driver is loaded if a pad has come, the pads'
  // devices are watched, and the driver reads.
  void Rescan();
  void WatchPads(const QStringList& pads);
  void PumpSoon();
  void Pump();

  void PadAdded(int pad, const QString& name) override;
  void PadRemoved(int pad) override;
  void ButtonChanged(int pad, PadControl button, bool down) override;
  void StickMoved(int pad, StickAxis axis, int value) override;

  InputFolders folders_;
  DriverOpener openDriver_;
  bool driverFailed_ = false;
  bool pumpQueued_ = false;
  FolderWatch devicesWatch_;
  PadControls controls_;
  QMap<int, QString> names_;
  std::unique_ptr<PadDriver> driver_;
  std::map<QString, std::unique_ptr<WakeDevice>> wakeDevices_;  // by device name
};

// The module's driver; null with why in failure when the module or SDL
// cannot be had.
std::unique_ptr<PadDriver> OpenModuleDriver(PadListener& listener, QString& failure);

}  // namespace gamepad
