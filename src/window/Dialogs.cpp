// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Dialogs.h"

#include "desktop/DialogPlacement.h"
#include "scores/ui/Name.h"
#include "scores/ui/ScoreTable.h"
#include "settings/ui/Options.h"

// Each accessor goes through Get, which returns the stored dialog or builds it if there is a
// window; this constructor leaves window_ null, so a missing dialog stays null.
GameDialogs::GameDialogs(TfmOptions* options, TfmName* name, TfmScore* score)
    : options_(options), name_(name), score_(score) {}

template <class Dialog, class Make>
Dialog* GameDialogs::Get(QPointer<Dialog>& dialog, Make make) {
  // A QPointer turns null when its dialog is destroyed, so the next request builds a new one.
  if (!dialog && window_) {
    dialog = make(window_);
    desktop::KeepCentredOnParent(*dialog);
  }
  return dialog;
}

TfmOptions* GameDialogs::Options() {
  return Get(options_, [](QWidget* window) { return new TfmOptions(window); });
}
TfmName* GameDialogs::Name() {
  return Get(name_, [](QWidget* window) { return new TfmName(window); });
}
TfmScore* GameDialogs::Score() {
  // scores_ is not null here, since Get calls this only with window_ set, and the two are set
  // together.
  return Get(score_, [this](QWidget* window) { return new TfmScore(*scores_, window); });
}
