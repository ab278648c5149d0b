// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PicturesAhead.h"

#include <system_error>
#include <utility>

#include "pictures/Pictures.h"
#include "pictures/PrerenderedPictures.h"

namespace pictures {
namespace {

// The one RenderPicture takes from; only touched on the thread that made it.
PicturesAhead* current = nullptr;

}  // namespace

PicturesAhead::PicturesAhead(const std::vector<Request>& requests, qreal devicePixelRatio) {
  // Written as a negation so that a NaN ratio is refused too. An object made while another is
  // current keeps no jobs and starts no thread.
  if (current != nullptr || !(devicePixelRatio > 0)) return;
  for (const Request& request : requests) {
    const QSize logical = request.LogicalSize.isEmpty() ? PictureSize(request.Name) : request.LogicalSize;
    if (logical.isEmpty()) continue;
    const QSize pixels = PhysicalSize(logical, devicePixelRatio);
    if (!Prerendered().Contains(request.Name, pixels)) continue;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) continue;
    jobs_.push_back({request.Name, pixels, std::move(image), Stage::Queued});
  }
  if (jobs_.empty()) return;
  try {
    // Started only once the list is complete: the worker walks jobs_ by reference without the
    // lock, so a later push_back could move the jobs under it.
    worker_ = std::thread([this] { UnpackAll(); });
  } catch (const std::system_error&) {
    jobs_.clear();
    return;
  }
  current = this;
}

PicturesAhead::~PicturesAhead() {
  if (current == this) current = nullptr;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Joined after the lock is released, since the worker needs mutex_ to finish its picture and to
  // see stopping_.
  if (worker_.joinable()) worker_.join();
}

QImage PicturesAhead::Take(const QString& name, QSize pixels) {
  return current != nullptr ? current->TakeJob(name, pixels) : QImage();
}

std::size_t PicturesAhead::Untaken() {
  const std::lock_guard lock(mutex_);
  std::size_t count = 0;
  for (const Job& job : jobs_) count += job.Progress != Stage::Taken ? 1 : 0;
  return count;
}

void PicturesAhead::UnpackAll() {
  for (Job& job : jobs_) {
    {
      const std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    // Unpacked outside the lock, so that TakeJob can hand out finished pictures meanwhile. It
    // leaves this image alone while the job is Queued.
    const bool good = Prerendered().UnpackInto(job.Name, job.Image);
    {
      const std::lock_guard lock(mutex_);
      // A failed picture still becomes Unpacked, only with a null image; otherwise TakeJob would
      // wait for it forever.
      if (!good) job.Image = QImage();
      job.Progress = Stage::Unpacked;
    }
    unpacked_.notify_all();
  }
}

QImage PicturesAhead::TakeJob(const QString& name, QSize pixels) {
  std::unique_lock lock(mutex_);
  for (Job& job : jobs_) {
    // Taken jobs are passed over, so a picture requested twice can be taken twice.
    if (job.Progress == Stage::Taken || job.Pixels != pixels || job.Name != name) continue;
    unpacked_.wait(lock, [&job] { return job.Progress != Stage::Queued; });
    job.Progress = Stage::Taken;
    return std::move(job.Image);
  }
  return {};
}

}  // namespace pictures
