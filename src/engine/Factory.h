// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <memory>

#include "canvas/Canvas.h"
#include "engine/Environment.h"
#include "engine/GameTypes.h"
#include "engine/Root.h"
#include "engine/WellSpec.h"

namespace engine {

// The engine of that grid in that environment, with an empty well on canvas
// at the origin, a first piece spawned and CellCount and KindCount set from
// spec. The canvas must outlive the engine; the environment is copied.
std::unique_ptr<GravokRoot> MakeEngine(const Environment& environment, canvas::Canvas& canvas,
                                       const WellSpec& spec);

// The board in logical pixels of a well of that grid, cols by rows, of cells
// of that logical size (GravokRoot::CellSizeOf its filled picture): what the
// engine built for it gives as BoardWidth() and BoardHeight(), found without
// building one.
QSize BoardSizeOf(CellShape grid, int cols, int rows, QSize cell);

}  // namespace engine
