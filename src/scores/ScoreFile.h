// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scores/ScoreLists.h"

#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>

namespace scores {

// The score file "score.dat": the records of list 0, 1, 2 and 3 in list
// order, nothing else. A stored record is the record's bytes followed by
// their CRC-32 (little-endian), every CR byte doubled, then one CR as the
// terminator; every byte of the file is combined with the ScrambleStream,
// restarted for each load and save. Loading drops, without a word, every
// record whose CRC does not match, that is shorter than 32 bytes or longer
// than 1 MiB (no game writes one; a longer run is damage and is skipped
// without being held in memory), or whose game type (0..3), score (> 0) or
// score type (0..2) is out of range.

enum class LoadStatus {
  Loaded,
  Missing,  // there is no file: an empty table
  Failed,   // the file exists but could not be opened or read to its end; written
            // to the failure log. The lists hold what was read before the fault.
};

enum class SaveStatus {
  Saved,
  NotOpened,    // the file or its folder is not writable: nothing written, nothing said
  WriteFailed,  // a write failed: "Cannot save file!", the old file is left whole
  Error,        // an unexpected error, written to the failure log; the old file is left whole
  // Only for changes (ScoreChange.h), which reload the file first:
  ReadFailed,  // the reload failed: "Cannot save file!", the file is not touched
  Busy,        // another writer held the file for the whole wait: nothing saved, nothing said
  Unchanged,   // the change found nothing to do: nothing saved
};

// What the file is read through, not yet open: a QFile unless a test puts a
// device in its place that fails part-way, as a failing disk does.
using ScoreFileOpener = std::function<std::unique_ptr<QIODevice>(const QString& path)>;
// Whom the score file code tells what the player must hear of ("Cannot save
// file!"): the game shows it in a box, gravok-scores prints it. Empty: the
// SaveStatus alone reports it.
using PlayerMessages = std::function<void(const QString& text)>;

// The reading and writing themselves, on any device.
// Empties the lists first; false when the device reports a read error (the
// lists then hold the records before it).
bool ReadScores(QIODevice& in, ScoreLists& lists);
bool WriteScores(QIODevice& out, const ScoreLists& lists);  // false when a write fails

// The file at path. A file that exists but cannot be opened or read, and
// unexpected errors, go to the failure log; the lists then keep what was
// loaded before the fault. A table read with a fault must never be saved
// over the file: it may be shorter than the file.
// It is read through open, or a QFile where open is empty.
LoadStatus LoadFromFile(const QString& path, ScoreLists& lists, const ScoreFileOpener& open = {});
// Writes the whole new file beside the old one and renames it over, so a
// failure leaves the previous file whole. The lists are not changed. A
// failed write is told through tell. Takes no lock: a change of a file other
// writers may share goes through ChangeScoreFile (ScoreChange.h).
SaveStatus SaveToFile(const QString& path, const ScoreLists& lists, const PlayerMessages& tell = {});

}  // namespace scores
