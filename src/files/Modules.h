// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLibrary>
#include <QString>

namespace files {

// The entry point `symbol` of one of the game's modules, loaded from the
// first of ModuleCandidates (files/Paths.h) that has it; the module stays
// loaded for the rest of the run. Null when none has it, with why in
// *failure when that is given.
QFunctionPointer ModuleEntry(const QString& fileName, const char* symbol, QString* failure = nullptr);

}  // namespace files
