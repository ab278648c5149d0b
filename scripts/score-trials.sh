#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Reliability trials of the score file through gravok-scores: saves killed at
# random moments, two writers at once, a full disk, a read-only file system,
# a file the player cannot read and reads failing part-way. Prints one line
# of figures per trial and exits non-zero when a trial lost or damaged a
# record.
#
#   scripts/score-trials.sh [KILLS] [ADDS] [BUILD_DIR]  (defaults 300, 100, build/)
#
# Uses the build folder, building gravok-scores and the fault
# shim first; GRAVOK_SCORES_TOOL=PATH tries another gravok-scores (an older
# build, for comparison). The full-disk and read-only trials need root (they mount a
# small tmpfs); the unreadable-file trial needs root to become "nobody".
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${3:-$top/build}
kills=${1:-300}
adds=${2:-100}
cmake --build "$build" --target gravok-scores gravok_fault_shim -j2 >/dev/null || exit 1
tool=${GRAVOK_SCORES_TOOL:-$build/bin/gravok-scores}
shim=$(find "$build" -name libgravok_fault_shim.so | head -n1)

work=$(mktemp -d)
mnt=$work/mnt
cleanup() {
  mountpoint -q "$mnt" 2>/dev/null && umount "$mnt"
  rm -rf "$work"
}
trap cleanup EXIT
# A private copy, so that its failure log stays in the trial's folder.
mkdir -p "$work/bin" "$mnt"
cp "$tool" "$work/bin/"
chmod 755 "$work" "$work/bin"
tool=$work/bin/gravok-scores
export HOME=$work XDG_DATA_HOME=$work/data XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config

failed=0
count() { "$tool" list "$1" 2>/dev/null | wc -l; }
fail() { echo "FAIL: $*"; failed=1; }
add() { "$tool" add "$1" $(($2 % 4)) $(($2 % 30000 + 1)) training "p$2" "Size=Standard, Speed=Fast"; }

# 1. Saves killed at random moments: afterwards the file is the old table or
#    the new one, whole; leftovers of killed saves do not pile up.
f=$work/kill/score.dat
mkdir -p "$work/kill"
for i in $(seq 200); do add "$f" "$i" || fail "setup add $i"; done
before=$(count "$f")
old=0 new=0 bad=0
for i in $(seq "$kills"); do
  n=$((1000 + i))
  "$tool" add "$f" $((n % 4)) "$n" training "p$n" "Size=Standard, Speed=Fast" 2>/dev/null &
  pid=$!
  sleep "0.0$((RANDOM % 40))"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  now=$(count "$f")
  if "$tool" list "$f" >/dev/null 2>&1 && [[ $now -eq $before ]]; then ((old++))
  elif [[ $now -eq $((before + 1)) ]]; then ((new++))
  else
    ((bad++))
    echo "  kill $i: $before records before, $now after"
  fi
  before=$now
done
leftovers=$(find "$work/kill" -name 'score.dat.??????' | wc -l)
echo "kills: $kills saves killed: $old left the old table, $new the new one, $bad anything else; $leftovers temporary files left"
[[ $bad -eq 0 ]] || fail "killed saves damaged the table"

# 1b. Saves killed at the rename, after the new table was written beside
#     the old one: the old table stays; the copies go at the first save after
#     they are a minute old.
crashes=20
for i in $(seq "$crashes"); do
  (GRAVOK_SHIM_DIE_AT_RENAME=1 LD_PRELOAD=$shim exec "$tool" add "$f" 0 "$((2000 + i))" training crash) 2>/dev/null
done 2>/dev/null
after=$(count "$f")
copies=$(find "$work/kill" -name 'score.dat.??????' | wc -l)
find "$work/kill" -name 'score.dat.??????' -exec touch -d '2 minutes ago' {} +
add "$f" 3000 || fail "add after the crashes"
echo "crashes at the rename: $crashes saves killed, table $before -> $after records, $copies copies left; after one more save a minute later: $(find "$work/kill" -name 'score.dat.??????' | wc -l) copies, $(count "$f") records"
[[ $after -eq $before && $copies -eq $crashes ]] || fail "a crash at the rename"
[[ -z $(find "$work/kill" -name 'score.dat.??????') ]] || fail "copies of crashed saves stayed"

# 2. Two writers at once, each adding $adds records.
f=$work/race/score.dat
mkdir -p "$work/race"
busy=0
writer() {
  for i in $(seq "$adds"); do
    until add "$f" "$(($1 * 10000 + i))" 2>>"$work/race/err"; do :; done
  done
}
writer 1 & w1=$!
writer 2 & w2=$!
wait "$w1" "$w2"
busy=$(grep -c "in use by another program" "$work/race/err" 2>/dev/null || true)
got=$(count "$f")
echo "race: two writers of $adds adds each: $got of $((2 * adds)) records in the file; $busy adds found the file busy for a second and were repeated"
[[ $got -eq $((2 * adds)) ]] || fail "writers lost records"

if [[ $(id -u) -eq 0 ]] && mount -t tmpfs -o size=64k tmpfs "$mnt" 2>/dev/null; then
  # 3. A full disk: adds until a save fails; the table must stay whole.
  f=$mnt/score.dat
  n=0 saved=0 status=0
  while :; do
    ((n++))
    add "$f" "$n" 2>"$work/full.err"; status=$?
    [[ $status -eq 0 ]] || break
    saved=$n
    [[ $n -lt 5000 ]] || break
  done
  got=$(count "$f")
  echo "full disk (64 kB tmpfs): $saved adds saved, add $n ended with status $status ($(tr '\n' ' ' <"$work/full.err")); $got records in the file"
  [[ $got -eq $saved ]] || fail "a full disk lost records"
  [[ -z $(find "$mnt" -name 'score.dat.??????') ]] || fail "a full disk left a temporary file"

  # 4. A read-only file system: nothing written, the table readable.
  mount -o remount,ro "$mnt"
  add "$f" 99999 2>"$work/ro.err"; status=$?
  echo "read-only file system: add ended with status $status ($(tr '\n' ' ' <"$work/ro.err")); $(count "$f") records in the file"
  [[ $status -eq 1 && $(count "$f") -eq $saved ]] || fail "a read-only file system"
  umount "$mnt"
else
  echo "full disk and read-only file system: skipped (needs root and tmpfs)"
fi

# 5. A file the player cannot read (mode 0200): the add is refused.
if [[ $(id -u) -eq 0 ]] && id nobody >/dev/null 2>&1; then
  d=$work/noread
  mkdir -p "$d"
  for i in $(seq 50); do add "$d/score.dat" "$i"; done
  sum=$(md5sum <"$d/score.dat")
  chown -R nobody "$d"
  chmod 0200 "$d/score.dat"
  runuser -u nobody -- "$tool" add "$d/score.dat" 0 10 training Ann 2>"$work/noread.err"; status=$?
  chmod 0600 "$d/score.dat"
  same=$([[ $(md5sum <"$d/score.dat") == "$sum" ]] && echo unchanged || echo CHANGED)
  echo "unreadable file (mode 0200): add ended with status $status ($(tr '\n' ' ' <"$work/noread.err")); the file is $same"
  [[ $status -eq 1 && $same == unchanged ]] || fail "an unreadable file was rewritten"
else
  echo "unreadable file: skipped (needs root to become nobody)"
fi

# 6. Reads failing with EIO after 20 kB of a 600-record table (37 kB).
f=$work/eio/score.dat
mkdir -p "$work/eio"
for i in $(seq 600); do add "$f" "$i" || fail "setup add $i"; done
sum=$(md5sum <"$f")
size=$(stat -c %s "$f")
GRAVOK_SHIM_FILE=score.dat GRAVOK_SHIM_EIO_AFTER=20000 LD_PRELOAD=$shim \
  "$tool" add "$f" 0 10 training Ann 2>"$work/eio.err"; status=$?
same=$([[ $(md5sum <"$f") == "$sum" ]] && echo unchanged || echo CHANGED)
logged=$(find "$work" -name errors.log -exec grep -c "Input/output error" {} + 2>/dev/null | head -n1)
echo "read error after 20 kB of $size bytes: add ended with status $status ($(tr '\n' ' ' <"$work/eio.err")); the file is $same, $(count "$f") records; failure-log lines: ${logged:-0}"
[[ $status -eq 1 && $same == unchanged ]] || fail "a read error cut the table"

exit $failed
