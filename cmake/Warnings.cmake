# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings as errors for our own targets. Call gravok_warnings(target).
# Beyond -Wall -Wextra: shadowed names, implicit conversions that may change
# a value or its sign, C casts, polymorphic classes without a virtual
# destructor, hidden virtual overloads and anything outside standard C++.
function(gravok_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Werror
    -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
    -Wnon-virtual-dtor -Woverloaded-virtual)
endfunction()
