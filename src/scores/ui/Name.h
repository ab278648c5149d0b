// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QSize>

class QComboBox;
class QLabel;
class QPushButton;

// Asks whether a finished game is to be saved and under which name. The
// caller puts its message into lbInfo, shows the dialog modally and, on
// Yes, takes the text of cbName as it stands.
//
// The names used before are kept, most recent first, as the keys of section
// "Names" in the settings file; the list is read back at every showing.
class TfmName : public QDialog {
 public:
  // The results of exec().
  enum Answer : int { No = QDialog::Rejected, Yes = QDialog::Accepted };

  explicit TfmName(QWidget* parent = nullptr);

  // Set once the player has touched the name box in this run; from then on
  // every closing rewrites the list, whatever happened in that showing.
  static inline bool NamesChanged = false;

  void FormShow();
  void cbNameChange();
  void FormClose();

  QLabel* lbInfo;
  QComboBox* cbName;
  QPushButton* btYes;
  QPushButton* btNo;

  void done(int result) override;
  void setVisible(bool visible) override;

  // The outer size the window was arranged for: caption, borders and client.
  QSize ArrangedOuterSize() const { return OuterSize; }

 private:
  void ArrangeWindow();

  QSize OuterSize;
};
