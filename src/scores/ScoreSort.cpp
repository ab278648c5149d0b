// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/ScoreSort.h"

#include "scores/ScoreRecord.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace scores {
namespace {

// The fields a comparison needs, taken from the record once.
struct SortView {
  explicit SortView(const QByteArray& bytes) {
    const ScoreRecord r(bytes);
    gameType = r.GetGameType();
    scoreType = r.GetScoreType();
    score = r.GetScore();
    date = r.GetDate();
    name = QLocale::system().toLower(r.GetName()).toUtf8();
  }
  int gameType, scoreType, score;
  double date;
  QByteArray name;
};

// -1, 0, 1. A NaN date ranks below every number and equal to another NaN,
// so the order stays a strict weak ordering whatever the file held.
int CompareDates(double a, double b) {
  const bool na = std::isnan(a), nb = std::isnan(b);
  if (na || nb) return nb - na;
  return (a > b) - (a < b);
}

int CompareNames(const QByteArray& a, const QByteArray& b) {
  // QByteArray orders bytes as unsigned values, a prefix first.
  return (a > b) - (a < b);
}

int CompareOn(TSortMode key, const SortView& a, const SortView& b) {
  switch (key) {
    case TSortMode::smGameTypeAsc: return (a.gameType > b.gameType) - (a.gameType < b.gameType);
    case TSortMode::smGameTypeDesc: return (a.gameType < b.gameType) - (a.gameType > b.gameType);
    case TSortMode::smScoreTypeAsc: return (a.scoreType > b.scoreType) - (a.scoreType < b.scoreType);
    case TSortMode::smScoreTypeDesc: return (a.scoreType < b.scoreType) - (a.scoreType > b.scoreType);
    case TSortMode::smScoreAsc: return (a.score > b.score) - (a.score < b.score);
    case TSortMode::smScoreDesc: return (a.score < b.score) - (a.score > b.score);
    case TSortMode::smDateAsc: return CompareDates(a.date, b.date);
    case TSortMode::smDateDesc: return -CompareDates(a.date, b.date);
    case TSortMode::smNameAsc: return CompareNames(a.name, b.name);
    case TSortMode::smNameDesc: return -CompareNames(a.name, b.name);
  }
  return 0;
}

bool Before(const SortView& a, const SortView& b, const SortKeyList& keys) {
  for (const TSortMode key : keys)
    if (const int c = CompareOn(key, a, b)) return c < 0;
  return false;
}

}  // namespace

SortKeyList DefaultSortKeys() {
  return {TSortMode::smScoreTypeDesc, TSortMode::smScoreDesc, TSortMode::smDateDesc, TSortMode::smNameAsc};
}

SortKeyList& SortKeys() {
  static SortKeyList keys = DefaultSortKeys();
  return keys;
}

bool CompareRecords(const QByteArray& a, const QByteArray& b, const SortKeyList& keys) {
  return Before(SortView(a), SortView(b), keys);
}

bool CompareRecords(const QByteArray& a, const QByteArray& b) { return CompareRecords(a, b, SortKeys()); }

void SortList(ScoreList& list, const SortKeyList& keys) {
  // Decorate once, sort the views, then put the records in their new order:
  // the lower-cased names are not rebuilt for every comparison.
  std::vector<std::pair<SortView, qsizetype>> views;
  views.reserve(static_cast<std::size_t>(list.size()));
  for (qsizetype i = 0; i < list.size(); ++i) views.emplace_back(SortView(list[i]), i);
  std::stable_sort(views.begin(), views.end(),
                   [&keys](const auto& a, const auto& b) { return Before(a.first, b.first, keys); });
  ScoreList sorted;
  sorted.reserve(list.size());
  for (const auto& v : views) sorted.append(list[v.second]);
  list = std::move(sorted);
}

void SortList(ScoreList& list) { SortList(list, SortKeys()); }

}  // namespace scores
