// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Modules.h"

#include "files/Paths.h"

namespace files {

// Tries the candidate paths in order and returns the first entry point found, leaving *failure
// untouched on success.
QFunctionPointer ModuleEntry(const QString& fileName, const char* symbol, QString* failure) {
  QString why;
  for (const QString& path : ModuleCandidates(fileName)) {
    QLibrary module(path);
    if (!module.load()) {
      if (why.isEmpty()) why = module.errorString();
      continue;
    }
    if (const QFunctionPointer entry = module.resolve(symbol)) return entry;
    // A module that loads but lacks the symbol replaces an earlier load error; later load errors
    // do not replace this one.
    why = module.errorString();
  }
  if (failure) *failure = why;
  return nullptr;
}

}  // namespace files
