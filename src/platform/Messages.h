// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace platform {

// The game's two kinds of modal boxes: a plain message with an OK button
// and a question with Yes and No. They go through one replaceable hook so
// that tests can answer them without a window.
enum class Answer { Ok, Yes, No };
enum class BoxKind { Message, Question };

using BoxHook = std::function<Answer(BoxKind kind, const QString& text)>;

void ShowMessage(QWidget* parent, const QString& text);
bool AskYesNo(QWidget* parent, const QString& question);  // true on Yes

// Installs a hook that answers every box instead of showing it; an empty
// function restores the real boxes.
void SetBoxHook(BoxHook hook);

}  // namespace platform
