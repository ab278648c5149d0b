// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace canvas {

// Maps in the pages around that memory, which must be writable, in one call
// instead of one fault per page as writing reaches them (on a virtual
// machine each fault costs several times more). The first and last pages are
// shared with the heap around the range, which is just as writable. Nothing
// where the system cannot (a kernel before Linux 5.14).
void MapPagesIn(void* memory, std::size_t length);

// Gives back the whole pages inside that memory, which must be a private
// mapping of a file that is never written (read-only data of the
// executable): they are read from the file again when next touched.
void DropPagesWithin(const void* memory, std::size_t length);

}  // namespace canvas
