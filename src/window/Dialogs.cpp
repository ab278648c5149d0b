// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Dialogs.h"

#include "desktop/DialogPlacement.h"
#include "scores/ui/Name.h"
#include "scores/ui/ScoreTable.h"
#include "settings/ui/Options.h"

GameDialogs::GameDialogs(TfmOptions* options, TfmName* name, TfmScore* score)
    : options_(options), name_(name), score_(score) {}

template <class Dialog>
Dialog* GameDialogs::Get(QPointer<Dialog>& dialog) {
  if (!dialog && window_) {
    dialog = new Dialog(window_);
    desktop::KeepCentredOnParent(*dialog);
  }
  return dialog;
}

TfmOptions* GameDialogs::Options() { return Get(options_); }
TfmName* GameDialogs::Name() { return Get(name_); }
TfmScore* GameDialogs::Score() { return Get(score_); }
