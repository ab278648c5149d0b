// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace platform {

// The desktop's accessibility bridge joins the session bus the first time a
// widget reports a change (the first label's text), and the window waits for
// it: a handshake with the bus on a desktop, and where none runs, an attempt
// to launch one. Constructed as soon as the application object exists, it
// makes that connection on a thread of its own while the window is built;
// the bridge then finds it made. The destructor waits for the thread, so the
// object must be destroyed before the application object.
class SessionBusWarmUp {
 public:
  SessionBusWarmUp();
  ~SessionBusWarmUp();
  SessionBusWarmUp(const SessionBusWarmUp&) = delete;
  SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

 private:
  std::thread thread_;
};

}  // namespace platform
