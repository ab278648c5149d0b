// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "components/FormDialog.h"
#include "components/RadioGroupBox.h"
#include "settings/GameState.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

// The "Game options" dialog. It has no OK or Cancel: every change the
// player makes is written to the settings file at once and the controls are
// refilled from the file, so what is shown is always what is stored.
// Created once with the main window as parent and shown modally for every
// use; Changed tells the main window afterwards whether to reload.
class TfmOptions : public FormDialog {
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

  void FormShow() override;
  void FormClose() override;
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
  RadioGroupBox* rgTournament;
  EtchedGroupBox* gbTraining;
  QLabel* Label1;
  QComboBox* cbSize;
  QLabel* Label2;
  QComboBox* cbSpeed;
  QLabel* Label3;
  QCheckBox* cbShowNext;
  QLabel* Label5;
  QCheckBox* cbDiagonal;
  RadioGroupBox* rgKeyboard;
  QPushButton* btClose;

  // Escape and the window manager's close leave the dialog the way its
  // Close button does.
  void reject() override;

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
