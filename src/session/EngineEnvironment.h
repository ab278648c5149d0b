// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Environment.h"
#include "platform/KeyState.h"

// The surroundings the game's engines run in: the system's millisecond clock
// and the pause before full lines go, which lasts 200 ms, or for as long as
// the player holds F12 if it is down when the pause begins, so the flash of
// the completed lines can be looked at. F12 is asked of keys, which must
// outlive the engines.
engine::Environment GameEngineEnvironment(platform::HeldKeys& keys);
