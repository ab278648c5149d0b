// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "platform/Boxes.h"

class QWidget;

namespace desktop {

// Shows the box, or hands it to Seams::Boxes where a test answers it. A
// scripted run without anyone at the screen (the start-up tests), started
// with GRAVOK_BOXES_TO_STDERR set, writes every box to standard error
// instead of waiting for a click, and answers every question No.
void ShowMessage(QWidget* parent, const QString& text);
bool AskYesNo(QWidget* parent, const QString& question);  // true on Yes

}  // namespace desktop
