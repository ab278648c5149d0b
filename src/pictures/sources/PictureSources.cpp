// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/sources/PictureSources.h"

#include <QFile>
#include <array>
#include <cstring>

// The art is compiled into a static library's resources. Registering them
// explicitly, as Qt asks of resources in static libraries, costs nothing where
// the build has linked them in already.
static void EnsureArtResources() {
  static const bool once = [] {
    Q_INIT_RESOURCE(art);
    return true;
  }();
  (void)once;
}

namespace pictures::art {
namespace {

struct Entry {
  const char* name;
  int width;
  int height;
};

// Natural sizes. The window's layout numbers follow from these, so every SVG
// must declare exactly this size (checked by the tests).
// clang-format off
constexpr std::array kCatalogue{
    Entry{"BkGround", 389, 291},
    Entry{"Bee", 150, 106},
    Entry{"imEyeLeft", 14, 14},
    Entry{"imEyeRight", 14, 14},
    Entry{"btHelp", 16, 16},
    Entry{"btHide", 16, 16},
    Entry{"btClose", 16, 16},
    Entry{"HexFill", 30, 26},
    Entry{"HexEmpty", 30, 26},
    Entry{"HexDel", 30, 26},
    Entry{"HexEmptyPreview", 30, 26},
    Entry{"ClassicFill", 20, 20},
    Entry{"ClassicEmpty", 20, 20},
    Entry{"ClassicDel", 20, 20},
    Entry{"ClassicEmptyPreview", 20, 20},
    Entry{"imgNew", 200, 45},
    Entry{"imgOption", 200, 44},
    Entry{"imgScore", 200, 44},
    Entry{"imgSound", 200, 44},
    Entry{"imgPause", 200, 44},
    Entry{"imgDrop", 200, 44},
    Entry{"imgHex4", 57, 20},
    Entry{"imgClass4", 57, 20},
    Entry{"imgHex5", 57, 20},
    Entry{"imgClass5", 57, 20},
    Entry{"TitleBee", 200, 100},
    Entry{"ScoreIcons", 80, 16},
    Entry{"btDelGlyph", 20, 20},
    Entry{"btInternetGlyph", 20, 20},
    Entry{"AppIcon", 256, 256},
};

// Pictures shown only at other sizes than their own: the background covers
// the whole window (one size for "Small" and "Standard", one for "Large";
// the window tests check that these are the sizes it has), the icon is
// handed to the task bar at the sizes panels show, at ratio 1 only.
struct ShownSize {
  const char* name;
  int width;
  int height;
  int largestRatio;
};
constexpr std::array kShownSizes{
    ShownSize{"BkGround", 576, 499, 2},
    ShownSize{"BkGround", 830, 719, 2},
    ShownSize{"AppIcon", 16, 16, 1},
    ShownSize{"AppIcon", 32, 32, 1},
    ShownSize{"AppIcon", 48, 48, 1},
    ShownSize{"AppIcon", 64, 64, 1},
};
// clang-format on

bool ShownOnlyAtOtherSizes(const char* name) {
  for (const ShownSize& s : kShownSizes)
    if (std::strcmp(s.name, name) == 0) return true;
  return false;
}

const Entry* Find(const QString& name) {
  for (const Entry& e : kCatalogue)
    if (name == QLatin1String(e.name)) return &e;
  return nullptr;
}

}  // namespace

QSize NaturalSize(const QString& name) {
  const Entry* e = Find(name);
  return e ? QSize(e->width, e->height) : QSize();
}

QStringList Names() {
  QStringList names;
  for (const Entry& e : kCatalogue) names << QLatin1String(e.name);
  return names;
}

QByteArray Source(const QString& name) {
  if (!Find(name)) return {};
  EnsureArtResources();
  QFile file(QStringLiteral(":/art/%1.svg").arg(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<SizedPicture> PrerenderedSizes() {
  std::vector<SizedPicture> sizes;
  for (const int ratio : {1, 2}) {
    for (const Entry& e : kCatalogue)
      if (!ShownOnlyAtOtherSizes(e.name))
        sizes.push_back({QLatin1String(e.name), QSize(e.width, e.height) * ratio});
    for (const ShownSize& s : kShownSizes)
      if (ratio <= s.largestRatio) sizes.push_back({QLatin1String(s.name), QSize(s.width, s.height) * ratio});
  }
  return sizes;
}

}  // namespace pictures::art
