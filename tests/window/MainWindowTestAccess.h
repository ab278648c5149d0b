// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QLabel>
#include <functional>
#include <utility>
#include <vector>

#include "canvas/Rect.h"
#include "session/GameSession.h"
#include "window/MainWindow.h"

class TImageButton;

// What the window's tests look at and replace inside TfmMain: its session,
// the places it computed, its back buffer, its buttons and labels, its
// timers and the desktop's answers it asks for.
class TfmMainTestAccess {
 public:
  explicit TfmMainTestAccess(TfmMain& window) : w_(window) {}

  GameSession& Session() const { return w_.session_; }

  const canvas::Rect& GlassRect() const { return w_.layout_.GlassRect; }
  const canvas::Rect& PreviewRect() const { return w_.column_.PreviewRect(); }
  const QImage& BackBuffer() const { return w_.backBuffer_.Image(); }
  const canvas::Rect& PauseTextRect() const { return w_.backBuffer_.PauseTextRect(); }
  bool EyesTimerRunning() const { return w_.timers_.EyesTimerRunning(); }

  TImageButton* Button(MenuButtons::Command command) const { return w_.buttons_.Button(command); }
  TImageButton* btNew() const { return Button(MenuButtons::Command::NewGame); }
  TImageButton* btOption() const { return Button(MenuButtons::Command::Options); }
  TImageButton* btScore() const { return Button(MenuButtons::Command::Scores); }
  TImageButton* btSound() const { return Button(MenuButtons::Command::Sound); }
  TImageButton* btPause() const { return Button(MenuButtons::Command::Pause); }
  TImageButton* btDrop() const { return Button(MenuButtons::Command::DropMode); }
  TImageButton* btClose() const { return Button(MenuButtons::Command::Close); }
  const std::vector<TImageButton*>& TypeButtons() const { return w_.buttons_.TypeButtons(); }
  QLabel* lbScore() const { return &w_.column_.ScoreLabel(); }
  QLabel* lbState() const { return &w_.column_.StateLabel(); }

  void SetStartSystemMove(std::function<bool()> move) const { w_.startSystemMove_ = std::move(move); }
  void SetIsActive(std::function<bool()> active) const { w_.isActive_ = std::move(active); }

 private:
  TfmMain& w_;
};
