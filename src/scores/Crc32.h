// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace scores {

// CRC-32/BZIP2: polynomial 0x04C11DB7 taken most significant bit first, no
// reflection, start value 0xFFFFFFFF, result complemented. "123456789" gives
// 0xFC891918; an empty buffer gives 0. It guards every record of the score
// file and the published result, so it must never change.
std::uint32_t ComputeCrc32(const void* data, std::size_t length);
std::uint32_t ComputeCrc32(const QByteArray& bytes);

}  // namespace scores
