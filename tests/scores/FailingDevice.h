// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <algorithm>
#include <cstring>

namespace testfiles {

// Reads as the given bytes up to `good` of them, then reports a read error,
// as a failing disk or network share does. Not open until opened.
class FailingDevice : public QIODevice {
 public:
  FailingDevice(QByteArray bytes, qint64 good) : bytes_(std::move(bytes)), good_(good) {}

 protected:
  qint64 readData(char* data, qint64 max) override {
    const qint64 n = std::min({max, good_ - pos(), qint64(bytes_.size()) - pos()});
    if (n > 0) {
      std::memcpy(data, bytes_.constData() + pos(), size_t(n));
      return n;
    }
    if (pos() >= bytes_.size()) return 0;
    setErrorString(QStringLiteral("Input/output error"));
    return -1;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray bytes_;
  qint64 good_;
};

}  // namespace testfiles
