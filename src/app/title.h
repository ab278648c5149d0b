// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

// The start window: the bee, the tournament's web site, the control keys
// and the "Start" button. Shown once before the game window; a tick in its
// check box keeps it away at later starts.
class TfmTitle : public QDialog {
 public:
  // The window's results, as the program entry reads them.
  enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2 };

  static constexpr int kClientWidth = 372;

  explicit TfmTitle(QWidget* parent = nullptr);

  // Whether the player switched the window off (the settings' "DoNotShow").
  static bool SwitchedOff(const QString& settingsPath);
  // On a palette display (8 bits per pixel or fewer) the game's pictures
  // cannot be shown: says so to the player and gives true.
  static bool RefusePaletteDisplay(int depth);

  // Refuses palette displays, then shows the window modally unless the
  // player switched it off. mrOk starts the game; anything else ends it.
  int ShowTitle();
  // Reads "DoNotShow"; sets the result at once when it is on, otherwise
  // uncovers the check box and the invitation text.
  void PrepareTitle();
  void lbLinkClick();
  // Writes the box's state to the settings file; a failed write throws
  // files::IniWriteError.
  void cbDoNotShowClick();

  // Bits per pixel of the screen the window will appear on. Tests put a
  // palette display in its place.
  std::function<int()> ScreenDepth;
  // The settings file and the tournament's home page.
  QString SettingsPath;
  QString SiteAddress;

  QLabel* Bee;
  QWidget* Bevel1;
  QLabel* lbLinkInfo;
  QLabel* lbLink;
  QWidget* Bevel2;
  QFrame* Panel6;
  QLabel* Label14;
  QWidget* Panel1;
  QFrame* Panel2;
  QFrame* Panel3;
  QLabel* Label1;
  QLabel* Label12;
  QLabel* Label13;
  QWidget* Panel5;
  QPushButton* btStart;
  QWidget* PanelDoNotShow;
  QCheckBox* cbDoNotShow;

  void reject() override;  // the close box and Escape: mrCancel

 private:
  void BuildInvitation();
  void BuildDescription();
  void BuildStartButton();
  void BuildKeyTable();
  // Stacks the visible controls from the top, each as wide as the window,
  // and sizes the window to them.
  void ArrangeControls();
  void CentreOnScreen();

  std::vector<std::pair<QWidget*, int>> stack_;  // control, height
};
