// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// gravok-art-sheet: looks at the game's art the way a player will.
//
//   gravok-art-sheet sheet OUT.png [RATIO]      every picture, labelled
//   gravok-art-sheet icons DIR                  the desktop icons as PNG
//   gravok-art-sheet time [ROUNDS]              processor time to render the pictures
//   gravok-art-sheet word TEXT PX CX BASELINE   a word as an SVG path
//
// Words on the pictures are outlines, so that no font is needed to show
// them; "word" turns a word set in Liberation Sans Bold into such a path,
// centred on CX with its baseline at BASELINE.
//
// Stills of the game window are drawn by the window itself, with the tests
// (tests/window/window_stills_test.cpp):
//   GRAVOK_STILLS_DIR=/tmp/stills build/bin/window_test --gtest_filter='WindowStills*'
#include <QElapsedTimer>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <cstdio>
#include <ctime>

#include "ContactSheet.h"
#include "pictures/Pictures.h"
#include "window/geometry/Layout.h"

namespace {

int Usage() {
  std::fputs(
      "usage: gravok-art-sheet sheet OUT.png [RATIO]\n"
      "       gravok-art-sheet icons DIR\n"
      "       gravok-art-sheet time [ROUNDS]\n"
      "       gravok-art-sheet word TEXT PX CX BASELINE\n",
      stderr);
  return 2;
}

bool Save(const QImage& image, const QString& path) {
  if (image.save(path)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

int Icons(const QString& dir) {
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const QImage icon = pictures::RenderPicture("AppIcon", QSize(size, size), 1.0);
    if (!Save(icon, QString("%1/vantorel-gravok-cup-%2.png").arg(dir).arg(size))) return 1;
  }
  return 0;
}

double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The background is stretched over the window.
void RenderForWindow(const QString& name, QSize window) {
  if (name == "BkGround")
    pictures::RenderPicture(name, window, 1.0);
  else
    pictures::RenderPicture(name);
}

int Time(int rounds) {
  // What the game renders before its first frame: every picture once, the
  // background at the window's size. Times are processor time, so that other
  // work on the machine does not count: the first pass (as at start-up, with
  // Qt's own first-use costs), then the best of the following rounds.
  const QStringList names = pictures::PictureNames();
  const auto natural = [](const char* name) { return pictures::PictureSize(QString::fromLatin1(name)); };
  const WindowLayout standard =
      WindowLayoutAt(1, natural("HexFill"), natural("ClassicFill"), natural("btClose"), natural("Bee"));
  const QSize window(standard.Width, standard.Height);
  double first = CpuMs();
  for (const QString& name : names) RenderForWindow(name, window);
  first = CpuMs() - first;
  double total = 0;
  for (const QString& name : names) {
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) {
      const double t = CpuMs();
      RenderForWindow(name, window);
      best = qMin(best, CpuMs() - t);
    }
    total += best;
    std::printf("  %-20s %.3f ms\n", qPrintable(name), best);
  }
  std::printf("all pictures, first pass: %.2f ms\nall pictures, best rounds: %.2f ms\n", first, total);
  return 0;
}

QString Number(double v) {
  QString s = QString::number(v, 'f', 2);
  while (s.endsWith('0')) s.chop(1);
  if (s.endsWith('.')) s.chop(1);
  return s;
}

int Word(const QString& text, double px, double cx, double baseline) {
  QFont font("Liberation Sans");
  font.setBold(true);
  font.setPixelSize(100);  // set large, then scaled, for exact outlines
  QPainterPath path;
  path.addText(0, 0, font, text);
  const double width = QFontMetricsF(font).horizontalAdvance(text) * px / 100;
  QTransform t;
  t.translate(cx - width / 2, baseline);
  t.scale(px / 100, px / 100);
  path = t.map(path);
  QString d;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo()) {
      if (i) d += 'Z';
      d += 'M' + Number(e.x) + ' ' + Number(e.y);
    } else if (e.isLineTo()) {
      d += 'L' + Number(e.x) + ' ' + Number(e.y);
    } else if (e.isCurveTo()) {
      const auto c1 = path.elementAt(i + 1), c2 = path.elementAt(i + 2);
      d += 'C' + Number(e.x) + ' ' + Number(e.y) + ' ' + Number(c1.x) + ' ' + Number(c1.y) + ' ' +
           Number(c2.x) + ' ' + Number(c2.y);
      i += 2;
    }
  }
  std::printf("%sZ\n", qPrintable(d));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments().mid(1);
  if (args.isEmpty()) return Usage();
  const QString& command = args[0];
  if (command == "sheet" && args.size() >= 2)
    return Save(RenderContactSheet(args.size() > 2 ? args[2].toDouble() : 1.0), args[1]) ? 0 : 1;
  if (command == "icons" && args.size() == 2) return Icons(args[1]);
  if (command == "time") return Time(args.size() > 1 ? qMax(1, args[1].toInt()) : 20);
  if (command == "word" && args.size() == 5)
    return Word(args[1], args[2].toDouble(), args[3].toDouble(), args[4].toDouble());
  return Usage();
}
