// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Root.h"
#include "engine/WellSpec.h"

// The engine of the square-cell games ("Classic gravok", "Classic quinzo"):
// plain rows and columns, quarter-turn rotation, full rows as lines.
class GravokClassic : public GravokRoot {
 public:
  // Builds an empty well of spec's columns and rows with its top-left
  // corner at spec's origin on canvas, drawn with spec's pictures; spawns a
  // first piece drawn from a seed of the environment's clock and captures
  // the background. CellCount starts at 4 and KindCount at 7 whatever spec
  // says (nor is its Grid read): the factory sets both afterwards.
  GravokClassic(const engine::Environment& environment, canvas::Canvas& canvas, const engine::WellSpec& spec);

  // The board of a well of cols columns and rows rows of that cell size.
  static QSize BoardSizeFor(QSize cell, int cols, int rows);
  int BoardWidth() const override;
  int BoardHeight() const override;
  QPoint CellOrigin(int& column, int& row) override;
  void SpawnPiece(int kind) override;
  int MoveSideways(int dx) override;
  int MoveDown(int n) override;
  int Rotate(int n) override;
  int RemoveLines() override;
  int LabelGroup(int column, int row, int label) override;
};
