// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>

namespace cup {

// The operator's commands, run beside (or without) the server on the same
// database; a server running on it shows the change within a second:
//   gravok-cupd results PLAYER
//   gravok-cupd hide-result ID --reason TEXT      restore-result ID --reason TEXT
//   gravok-cupd hide-player PLAYER --reason TEXT  restore-player PLAYER --reason TEXT
//   gravok-cupd rename-player PLAYER NAME --reason TEXT
//   gravok-cupd audit [--last N]
// each with --database, --data-dir and --password-file as the server has.
bool IsOperatorCommand(const QString& word);
// One line a command, "  NAME OPERANDS  what it does", for the server's help.
QString OperatorCommandsHelp();
// arguments: the whole command line, the program first. Writes what it did
// to out, errors to err; 0 when done, 1 when refused or failed, 2 on a bad
// command line.
int RunOperatorCommand(const QStringList& arguments, std::FILE* out = stdout, std::FILE* err = stderr);

}  // namespace cup
