// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

namespace platform {

// The game's two kinds of modal boxes: a plain message with an OK button
// and a question with Yes and No. Seams::Boxes answers them instead of
// showing them, so that tests and scripted runs need no one at the screen.
enum class Answer { Ok, Yes, No };
enum class BoxKind { Message, Question };

using BoxHook = std::function<Answer(BoxKind kind, const QString& text)>;

}  // namespace platform
