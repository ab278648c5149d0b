// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QStringList>
#include <QVector>

#include "settings/GameState.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// A group box with an etched frame whose top line runs through the middle
// of the caption, so that the whole box is room for the controls placed in
// it (the style's own box starts its room below the caption).
class TGroupBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A captioned box of radio buttons stacked in one column, addressed by the
// position of the selected item (-1: none). The buttons are spread over the
// box's height below the caption, evenly, however tall the box is.
// The group is one stop of the Tab key (its selected item); the arrow keys
// move within it.
class TRadioGroup : public TGroupBox {
 public:
  TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

  int ItemIndex() const;
  void SetItemIndex(int index);
  QRadioButton* Item(int index) const { return Items.value(index); }
  int Count() const { return static_cast<int>(Items.size()); }
  QButtonGroup* Buttons() const { return Group; }
  // Places the items for the current size and font (also on every resize).
  void ArrangeItems();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateTabStop();

  QButtonGroup* Group;
  QVector<QRadioButton*> Items;
};

// The "Game options" dialog. It has no OK or Cancel: every change the
// player makes is written to the settings file at once and the controls are
// refilled from the file, so what is shown is always what is stored.
// Created once with the main window as parent and shown modally for every
// use; Changed tells the main window afterwards whether to reload.
class TfmOptions : public QDialog {
 public:
  explicit TfmOptions(QWidget* parent = nullptr);

  // True when the settings file was written during the current showing.
  bool Changed = false;

  // Loads the record from the settings file and shows it in the controls
  // without counting that as a change.
  void ShowSettings();
  // Reads every control into the record and saves it. Throws the settings
  // layer's write error.
  void StoreControls();

  void FormShow();
  void FormClose();
  void rgTournamentClick();
  void cbGameTypeClick();
  // Shared by cbSize, cbSpeed, cbShowNext, cbDiagonal and rgKeyboard.
  void cbSizeClick();
  void btCloseClick();

  // The controls. The main window reads the item texts of cbSize and
  // cbSpeed to describe a finished training game.
  QFrame* Panel1;
  QLabel* Label4;
  QComboBox* cbGameType;
  TRadioGroup* rgTournament;
  TGroupBox* gbTraining;
  QLabel* Label1;
  QComboBox* cbSize;
  QLabel* Label2;
  QComboBox* cbSpeed;
  QLabel* Label3;
  QCheckBox* cbShowNext;
  QLabel* Label5;
  QCheckBox* cbDiagonal;
  TRadioGroup* rgKeyboard;
  QPushButton* btClose;

  // Escape and the window manager's close leave the dialog the way its
  // Close button does.
  void reject() override;
  void done(int result) override;
  void setVisible(bool visible) override;

 private:
  // Stores, then refills; a failed write is shown and leaves the player's
  // choice on display.
  void StoreAndRefill();
  void EnableTraining(bool enabled);

  // Parts of the constructor, in the order the controls are created.
  void CreateGameTypePanel();
  void CreateTrainingGroup();
  void SetTabOrder();
  void ConnectHandlers();

  GameState State;
  bool Creating = true;
};
