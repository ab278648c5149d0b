// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace cup {

// The fields of an application/x-www-form-urlencoded body, percent-decoded
// ("+" is a space). Nothing when an escape is broken.
std::optional<QList<QPair<QByteArray, QByteArray>>> DecodeForm(const QByteArray& body);

// The bytes as text; nothing when they are not valid UTF-8.
std::optional<QString> StrictUtf8(const QByteArray& bytes);

}  // namespace cup
