// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlQuery>
#include <QVariant>

namespace cup {

// The first column of the first row, or the fallback without a row; ends
// the statement's read.
inline QVariant ReadOne(QSqlQuery& query, const QVariant& fallback = QVariant()) {
  QVariant value = query.next() ? query.value(0) : fallback;
  query.finish();
  return value;
}

}  // namespace cup
