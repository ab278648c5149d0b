#pragma once

#include <QString>

namespace platform {

// Where the game's files live.
//
// The game is portable by default: the settings file, the score file and the
// failure log lie beside the executable (a build tree or an unpacked folder
// just works). When that folder is not writable, as after a system-wide
// install, they live in the user's data folder instead
// (~/.local/share/vantorel-gravok-cup/ on most systems), created on first use.
// Read-only files (sounds, help) are looked up beside the executable, then in
// the installed data folder (<prefix>/share/vantorel-gravok-cup/ and the
// system's data folders).
//
// Every returned folder ends with '/'.

QString ExecutableDir();
QString DataDir();
QString SettingsPath();  // DataDir() + "gravok.ini"
QString ScorePath();     // DataDir() + "score.dat"
QString ErrorLogPath();  // DataDir() + "errors.log"

// The path of a read-only data file such as "WAV/move.wav", or an empty
// string when it is found nowhere.
QString FindDataFile(const QString& relative);

// Tests point the executable's folder and the user's data folder elsewhere;
// empty strings return to the real ones.
void SetDirsForTesting(const QString& exeDir, const QString& userDataDir);

}  // namespace platform
