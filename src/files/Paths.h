// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace files {

// Where the game's files live.
//
// A portable copy (a build tree, an unpacked folder) keeps the settings file,
// the score file and the failure log beside its executable. An installed game
// (its read-only files in <prefix>/share/games/vantorel-gravok-cup/ or
// <prefix>/share/vantorel-gravok-cup/, next to the executable's folder), or a
// copy whose folder is not writable, keeps them in the user's folders, each
// created on first use:
//   settings    $XDG_CONFIG_HOME/vantorel-gravok-cup/gravok.ini  (~/.config)
//   score table $XDG_DATA_HOME/vantorel-gravok-cup/score.dat     (~/.local/share)
//   failure log $XDG_STATE_HOME/vantorel-gravok-cup/errors.log   (~/.local/state)
// Read-only files (sounds, help) are looked up beside the executable, then in
// the installed data folder, then in the system's data folders.
// Seams::Folders moves the executable's folder and the user's folders
// elsewhere (tests).

QString ExecutableDir();  // ends with '/'

// Where a module of the game's (gravok-sound.so, gravok-svg.so) is looked
// for, in order: beside the running executable (a build tree, an unpacked
// folder), then where the game installs its modules relative to it. Modules
// are code, so Seams::Folders does not move them.
QStringList ModuleCandidates(const QString& fileName);

// True when the game's own files live beside the executable.
bool IsPortable();

QString SettingsPath();
QString ScorePath();
QString ErrorLogPath();

// The path of a read-only data file such as "WAV/move.wav", or an empty
// string when it is found nowhere.
QString FindDataFile(const QString& relative);

// Earlier versions kept the settings file and the failure log of an
// installed game in the user's data folder. Moves them to their present
// folders; a file already present there is never replaced, and the old one
// then stays where it is; a file that cannot be moved stays as well, and the
// failure log says so. Called once at start, while the single-copy lock is
// held. Does nothing for a portable copy.
void MoveOldUserFiles();

}  // namespace files
