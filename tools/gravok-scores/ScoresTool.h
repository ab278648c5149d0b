// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTextStream>

namespace scorestool {

// gravok-scores: the score file from the command line.
//   list FILE
//   add FILE GAME SCORE tournament|training NAME [INFO]
//   crc32 HEX
// Runs one command (the arguments after the program name) and returns the
// exit status: 0 done, 1 the file could not be written, 2 bad arguments
// (with a one-line error on err).
int Run(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace scorestool
