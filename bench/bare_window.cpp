// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of scripts/measure-window.sh: the least a Qt Widgets program
// can be, an empty window of the game window's size, so the game's start-up,
// memory and idle CPU can be read as ratios to it on any machine.
//
//   gravok-bare-window          the empty window, "Bare Qt Window"
//   gravok-bare-window --text   the same with one word on it, "Bare Qt Window
//                               with text": the least a window showing text
//                               can be, as it pays the system's font stack
//                               (configuration, font list, face, shaping)
//                               before it is mapped, as the game does
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
  const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(withText ? QStringLiteral("Bare Qt Window with text")
                                 : QStringLiteral("Bare Qt Window"));
  window.resize(576, 499);
  if (withText) {
    // The face and size of the game's state label, found the same way. The
    // substitutes are copied from desktop::InstallFontSubstitutions, not
    // linked: the yardstick links Qt alone, so that it maps what any Qt
    // Widgets program maps.
    QFont::insertSubstitutions(
        QStringLiteral("Arial"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
    QFont face(QStringLiteral("Arial"));
    face.setPixelSize(16);
    auto* label = new QLabel(QStringLiteral("Training"), &window);
    label->setFont(face);
    label->adjustSize();
  }
  window.show();
  return QApplication::exec();
}
