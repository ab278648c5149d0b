// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
// gravok-sim: runs an engine from a script on standard input. See the
// README for its command language.
#include <exception>
#include <iostream>

#include "Interpreter.h"

int main() {
  std::ios::sync_with_stdio(false);
  try {
    sim::Interpreter interpreter(std::cout, std::cerr);
    return interpreter.Run(std::cin);
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "gravok-sim: " << e.what() << '\n';
    return 1;
  }
}
