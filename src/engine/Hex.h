// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Root.h"
#include "engine/WellSpec.h"

// The engine of the hexagonal-cell games ("Hex gravok", "Hex quinzo").
// Rows are counted in half cells: cell (c, r) exists only where c and r have
// the same parity, so odd columns sit half a cell lower than even ones.
class GravokHex : public GravokRoot {
 public:
  // Builds an empty well of spec's columns and half-rows with its top-left
  // corner at spec's origin on canvas, drawn with spec's pictures; spawns a
  // first piece drawn from a seed of the environment's clock and captures
  // the background. CellCount starts at 4 and KindCount at 10 whatever spec
  // says (nor is its Grid read): the factory sets both afterwards.
  GravokHex(const engine::Environment& environment, canvas::Canvas& canvas, const engine::WellSpec& spec);

  // The board of a well of cols columns and rows half-rows of that cell size.
  static QSize BoardSizeFor(QSize cell, int cols, int rows);
  int BoardWidth() const override;
  int BoardHeight() const override;
  // Moves column on to the row's next valid cell when the parities differ.
  QPoint CellOrigin(int& column, int& row) override;
  // Clips the canvas to the cell's hexagon until EndPaint.
  void BeginCell(int column, int row) override;
  void EndPaint() override;
  void SpawnPiece(int kind) override;
  int MoveSideways(int dx) override;
  int MoveDown(int n) override;
  int Rotate(int n) override;
  int RemoveLines() override;
  int LabelGroup(int column, int row, int label) override;

  // The zigzag phase of sideways moves without Diagonal: one value shared by
  // every hexagonal engine of the thread and kept when engines are rebuilt
  // (+1 at start). The game plays on one thread, so for it the phase is the
  // process's; a verifier re-playing on another thread has its own. Read and
  // set by replays (engine/RulesState.h), tests and the headless driver.
  static int ZigzagPhase();
  static void SetZigzagPhase(int phase);
  static void ResetZigzagPhase();
};
