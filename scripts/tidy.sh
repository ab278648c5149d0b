#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy (.clang-tidy) over the C++ sources that changed, using the
# compile commands of a configured build (the dev preset's build/ unless
# BUILD_DIR is given). Fails, listing the findings, when there is any.
#
#   tidy.sh [--all | --base REV] [BUILD_DIR]
#
# What changed: the files that differ between the working tree and the point
# where this branch left main (origin/main, else main); on main itself, the
# last commit's files. A changed header brings in every source that includes
# it. --base REV compares against REV instead; --all checks every source the
# build compiles.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
mode=changed
base=
while (($#)); do
  case $1 in
    --all) mode=all; shift ;;
    --base) base=${2:?--base needs a revision}; shift 2 ;;
    *) break ;;
  esac
done
build=${1:-$(scripts/preset-dir.sh dev)}
[[ -f $build/compile_commands.json ]] || {
  echo "$build/compile_commands.json is missing: configure the build first (scripts/build.sh)" >&2
  exit 1
}

# The sources the build compiles that the repository tracks (the generated
# ones, moc and resources, are not ours to tidy), relative to the top folder.
mapfile -t compiled < <(comm -12 \
  <(python3 -c 'import json, os, sys
for e in json.load(open(sys.argv[1])):
    print(os.path.relpath(os.path.join(e["directory"], e["file"]), sys.argv[2]))' \
      "$build/compile_commands.json" "$top" | sort -u) \
  <(git ls-files -- '*.cpp' | sort -u))

if [[ $mode == all ]]; then
  files=("${compiled[@]}")
else
  if [[ -z $base ]]; then
    main=$(git rev-parse --verify -q origin/main || git rev-parse --verify -q main || true)
    [[ -n $main ]] && base=$(git merge-base HEAD "$main")
    if [[ -z $base || $base == $(git rev-parse HEAD) ]]; then
      base=$(git rev-parse --verify -q HEAD~1 || git hash-object -t tree /dev/null)
    fi
  fi
  mapfile -t changed < <({ git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h'
                           git ls-files --others --exclude-standard -- '*.cpp' '*.h'; } | sort -u)
  wanted=()
  for file in "${changed[@]}"; do
    if [[ $file == *.h ]]; then
      # Sources including the header by its path below src/ or tests/, or by
      # its bare name from its own folder.
      inc=${file#src/}; inc=${inc#tests/}; inc=${inc#tools/}
      while IFS= read -r user; do wanted+=("$user"); done < <(
        git grep -l -F -e "#include \"$inc\"" -e "#include \"$(basename "$file")\"" -- '*.cpp' || true)
    else
      wanted+=("$file")
    fi
  done
  mapfile -t files < <(comm -12 <(printf '%s\n' "${wanted[@]}" | sort -u) <(printf '%s\n' "${compiled[@]}"))
fi

if ((${#files[@]} == 0)); then
  echo "clang-tidy: no changed source to check"
  exit 0
fi
echo "clang-tidy: ${#files[@]} source(s)${base:+ changed since $(git rev-parse --short "$base")}" >&2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
printf '%s\n' "${files[@]}" |
  xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet >"$log" 2>/dev/null || status=$?
if ((status != 0)); then
  grep -E ': (warning|error):' -A3 "$log" >&2 || cat "$log" >&2
  echo "clang-tidy: findings above" >&2
  exit 1
fi
echo "clang-tidy: clean"
