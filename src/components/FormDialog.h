// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// A dialog that prepares itself on every showing and tidies up on every
// closing: FormShow runs just before it appears (not when it is already
// visible), FormClose as it closes, whatever the result and however it was
// closed (a button, Escape, the close box).
class FormDialog : public QDialog {
 public:
  using QDialog::QDialog;

  void setVisible(bool visible) override {
    if (visible && !isVisible()) FormShow();
    QDialog::setVisible(visible);
  }

  void done(int result) override {
    if (isVisible()) FormClose();
    QDialog::done(result);
  }

 protected:
  virtual void FormShow() {}
  virtual void FormClose() {}
};
