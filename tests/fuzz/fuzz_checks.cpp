// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz_checks.h"

#include "files/IniDocument.h"
#include "scores/ResultBlock.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreRecord.h"
#include "scores/ScoreSort.h"

#include <QBuffer>

namespace fuzz {
namespace {

// Loads the bytes through an in-memory device. QBuffer wants a pointer to an array it may change,
// hence the copy of the const input. The caller judges the lists alone, whatever the input was.
scores::ScoreLists Read(const QByteArray& data) {
  QByteArray copy = data;
  QBuffer in(&copy);
  in.open(QIODevice::ReadOnly);
  scores::ScoreLists lists;
  scores::ReadScores(in, lists);
  return lists;
}

// "Names" is left out on purpose of the comparison: it is the section the checks below change. A
// section missing here would go unchecked.
const QStringList kSections = {"Common",    "GameType0", "GameType1", "GameType2",
                               "GameType3", "StartUp",   "Tournament"};

// Every key and value of the sections that a change of "Names" must leave alone.
QStringList Snapshot(const files::IniDocument& doc) {
  QStringList all;
  for (const QString& section : kSections) {
    // Each entry reads like "Common/GameType=3", so a moved key shows as well as a changed value.
    for (const QString& key : doc.SectionKeys(section))
      all << section + '/' + key + '=' + doc.Value(section, key).value_or("<none>");
  }
  return all;
}

}  // namespace

std::string CheckScoreFile(const QByteArray& data) {
  const scores::ScoreLists lists = Read(data);
  for (std::size_t type = 0; type < lists.size(); ++type) {
    for (const QByteArray& bytes : lists[type]) {
      const scores::ScoreRecord r(bytes);
      // The size is tested first, so the getters are not called on a record shorter than 32 bytes.
      // The list's index is the game type its records must carry.
      if (bytes.size() < 32 || r.GetGameType() != static_cast<int>(type) || r.GetScore() <= 0 ||
          r.GetScoreType() < 0 || r.GetScoreType() > 2)
        return "a record that fails the checks was kept";
      // The result is dropped; the call is made to see that any date a kept record holds can be
      // converted.
      scores::DaysToDateTime(r.GetDate());
      const QString address = scores::ResultAddress(r, {1, 1}, scores::ScrambleTable{}, "http://x/");
      if (!address.isEmpty() && address.size() != 9 + 24 + 84)
        return "the result address is not 84 digits long";
    }
  }

  QByteArray again;
  QBuffer out(&again);
  out.open(QIODevice::WriteOnly);
  if (!scores::WriteScores(out, lists)) return "writing to memory failed";
  // Compared with the loaded lists, not with the input bytes, since loading may have dropped
  // records that saving cannot bring back.
  if (Read(again) != lists) return "saving and loading changed the records";

  for (int key = 0; key <= static_cast<int>(scores::TSortMode::smNameDesc); ++key) {
    const scores::SortKeyList keys = {static_cast<scores::TSortMode>(key), scores::TSortMode::smNameAsc};
    // The list is taken by value, so each sort starts from the loaded order and not from the
    // result of the previous key.
    for (scores::ScoreList list : lists) {
      scores::SortList(list, keys);
      // The later record must not compare as coming before the earlier one; equal neighbours pass.
      // Lists of zero or one record skip the loop.
      for (qsizetype i = 1; i < list.size(); ++i)
        if (scores::CompareRecords(list[i], list[i - 1], keys)) return "a sorted list is out of order";
    }
  }
  return {};
}

std::string CheckSettingsFile(const QByteArray& data) {
  const files::IniDocument doc = files::IniDocument::Parse(data);
  if (doc.Serialize() != data) return "the text does not read back byte for byte";
  const QStringList before = Snapshot(doc);

  // Any characters at all as a player name, control characters included.
  const QString name = QString::fromLatin1(data.left(24));
  // Empty input offers no name to write, so this part is skipped and the other checks still run.
  if (!name.isEmpty()) {
    files::IniDocument named = doc;
    named.SetValue("Names", name, QString());
    const files::IniDocument back = files::IniDocument::Parse(named.Serialize());
    // Case is ignored, so a key that differs from the name only in case counts as found.
    if (!back.SectionKeys("Names").contains(name, Qt::CaseInsensitive))
      return "a written name does not read back";
    if (Snapshot(back) != before) return "writing a name changed another section";
  }

  files::IniDocument erased = doc;
  erased.EraseSection("Names");
  const files::IniDocument back = files::IniDocument::Parse(erased.Serialize());
  if (!back.SectionKeys("Names").isEmpty()) return "names are left after erasing them";
  if (Snapshot(back) != before) return "erasing the names changed another section";

  files::IniDocument written = doc;
  written.WriteInteger("Common", "GameType", 3);
  // The default of -1 keeps a lost value from passing as 3.
  if (files::IniDocument::Parse(written.Serialize()).ReadInteger("Common", "GameType", -1) != 3)
    return "a written value does not read back";
  return {};
}

}  // namespace fuzz
