// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cup/Backoff.h"

#include <algorithm>

namespace cup {

void Backoff::Failed(std::int64_t nowMs) {
  wait_ = wait_ == 0 ? first_ : std::min(longest_, wait_ * 2);
  next_ = nowMs + wait_;
}

}  // namespace cup
