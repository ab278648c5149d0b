// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstddef>
#include <optional>

// Replays travel and rest gzip-compressed: a gzip stream, so that `zcat`
// shows one as text. The body's repetitions (fall steps a period apart, the
// steps of a drop 50 ms apart) shrink well.
namespace replay {

// A gzip stream of the bytes, at the best compression.
QByteArray Compress(QByteArrayView bytes);

// Whether the bytes begin as a gzip stream does.
bool IsCompressed(QByteArrayView bytes);

// The bytes a gzip stream holds; nullopt when it is damaged, cut short,
// followed by anything, or would inflate to more than maxSize bytes (the
// inflating stops there, so a small stream cannot fill the memory).
std::optional<QByteArray> Decompress(QByteArrayView stream, std::size_t maxSize);

}  // namespace replay
