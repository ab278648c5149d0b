// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace pictures {

// Pictures unpacked on a thread of their own before a window asks for them,
// while the window's thread does work that needs none (the start loads its
// labels' face meanwhile). For as long as this object lives, RenderPicture
// takes each from here the first time it is asked for at that size, waiting
// while it is still being unpacked; anything else it unpacks itself, as
// ever. Only pictures the build rendered at the asked size are unpacked
// ahead, and those never asked for go with this object.
//
// Made, asked and ended on one thread; one at a time in a process. The
// pictures' memory is allocated here, on that thread, and only filled beside
// it. Where no thread can be started, nothing is unpacked ahead.
class PicturesAhead {
 public:
  struct Request {
    QString Name;
    QSize LogicalSize;  // empty: the picture's natural size
  };
  PicturesAhead(const std::vector<Request>& requests, qreal devicePixelRatio);
  // Waits for the picture in hand, if any.
  ~PicturesAhead();
  PicturesAhead(const PicturesAhead&) = delete;
  PicturesAhead& operator=(const PicturesAhead&) = delete;

  // The picture of that name unpacked ahead at that size in pixels, waiting
  // for it if need be; null when none was asked for ahead, it was taken
  // already, or its unpacking failed.
  static QImage Take(const QString& name, QSize pixels);

  // How many of the pictures unpacked ahead nothing has taken yet.
  std::size_t Untaken();

 private:
  enum class Stage { Queued, Unpacked, Taken };
  struct Job {
    QString Name;
    QSize Pixels;
    QImage Image;  // written by the worker alone until Unpacked
    Stage Progress = Stage::Queued;
  };
  void UnpackAll();
  QImage TakeJob(const QString& name, QSize pixels);

  std::vector<Job> jobs_;  // fixed once the worker starts
  std::mutex mutex_;       // guards each job's Progress and stopping_
  std::condition_variable unpacked_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace pictures
