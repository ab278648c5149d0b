#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# REUSE-IgnoreStart
# Puts the licence and copyright lines at the top of every source, script and
# CMake file of the repository that lacks them:
#   SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
#   SPDX-License-Identifier: GPL-3.0-or-later
# as comments of the file's language (// for C++, # for CMake, shell and
# Python), after a "#!" line where there is one. A file that has one of the
# two lines gets only the other, next to it; a file that has both is left
# alone, so the script can run any number of times.
# Usage: tools/spdx-headers.sh [--check]
#   --check  changes nothing; lists the files that lack a line and exits 1
#            if there are any.
set -euo pipefail
cd "$(dirname "$0")/.."

copyright='SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers'
license='SPDX-License-Identifier: GPL-3.0-or-later'
# REUSE-IgnoreEnd
check=0
[[ ${1:-} == --check ]] && check=1

# The comment leader of a file, or nothing for files this pass leaves to
# .reuse/dep5: art, sounds, fixtures, documents.
leader() {
  case $1 in
    *.cpp | *.h | *.hpp | *.h.in | *.cpp.in) echo '//' ;;
    *.cmake | */CMakeLists.txt | CMakeLists.txt | *.sh | *.py) echo '#' ;;
    *)
      # Scripts without an extension are known by their "#!" line.
      if [[ $(head -c 2 "$1" | tr -d '\0') == '#!' ]]; then echo '#'; fi
      ;;
  esac
}

missing=0
while IFS= read -r -d '' file; do
  [[ -f $file && ! -L $file ]] || continue
  lead=$(leader "$file")
  [[ -n $lead ]] || continue
  # Only a comment line of its own near the top counts: a line quoted
  # further down, or indented inside a comment, is not the file's header.
  head -n 12 "$file" | grep -q "^$lead SPDX-FileCopyrightText:" && has_c=1 || has_c=0
  head -n 12 "$file" | grep -q "^$lead SPDX-License-Identifier:" && has_l=1 || has_l=0
  ((has_c && has_l)) && continue
  missing=$((missing + 1))
  if ((check)); then
    echo "$file"
    continue
  fi
  tmp=$(mktemp "$file.XXXXXX")
  awk -v c="$lead $copyright" -v l="$lead $license" -v has_c="$has_c" -v has_l="$has_l" -v lead="$lead" '
    function header() {
      if (!has_c) print c
      if (!has_l) print l
      done = 1
    }
    NR == 1 && /^#!/ { print; next }
    !done && NR <= 12 && has_l && index($0, lead " SPDX-License-Identifier:") == 1 { header(); print; next }
    !done && NR <= 12 && has_c && index($0, lead " SPDX-FileCopyrightText:") == 1 { print; header(); next }
    !done && (!has_c && !has_l) { header() }
    { print }
    END { if (!done) header() }
  ' "$file" >"$tmp"
  chmod --reference="$file" "$tmp"
  mv "$tmp" "$file"
done < <(git ls-files -z)

if ((check)); then
  ((missing == 0)) || { echo "$missing file(s) lack the SPDX lines" >&2; exit 1; }
else
  echo "SPDX lines added to $missing file(s)"
fi
