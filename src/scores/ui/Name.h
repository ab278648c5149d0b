// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QSize>

#include "components/FormDialog.h"

class QComboBox;
class QLabel;
class QPushButton;

// Asks whether a finished game is to be saved and under which name. The
// caller puts its message into lbInfo, shows the dialog modally and, on
// Yes, takes the text of cbName as it stands.
//
// The names used before are kept, most recent first, as the keys of section
// "Names" in the settings file; the list is read back at every showing.
class TfmName : public FormDialog {
 public:
  // The results of exec().
  enum Answer : int { No = QDialog::Rejected, Yes = QDialog::Accepted };

  explicit TfmName(QWidget* parent = nullptr);

  // Set once the player has touched the name box in this run; from then on
  // every closing rewrites the list, whatever happened in that showing.
  static inline bool NamesChanged = false;

  void FormShow() override;
  void cbNameChange();
  // Writes the list of names; a failed write is reported, not thrown.
  void FormClose() override;

  QLabel* lbInfo;
  QComboBox* cbName;
  QPushButton* btYes;
  QPushButton* btNo;

  // The outer size the window was arranged for: caption, borders and client.
  QSize ArrangedOuterSize() const { return OuterSize; }

 protected:
  // Enter in the name box answers Yes at once (see the constructor).
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Writes the names shown, the one used first; throws the settings file's
  // write error.
  void SaveNames();
  void ArrangeWindow();

  QSize OuterSize;
};
