#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The cup as it grows: fills cups of 10k, 100k and 1M results (1k, 10k and
# 100k players) through the server's own storage code (cup-growth, which
# then times the storage's queries at that size), then runs gravok-cupd on
# each, pinned to two cores, and measures over HTTP:
#   - home page reads per second, alone and while about 100 submissions a
#     second arrive, with the submissions' own latency;
#   - /api/standings reads per second;
#   - the first home page read after a submission (median of 20);
#   - the size of SQLite's write-ahead log after the run.
#
#   bench/cup-growth.sh sqlite|postgres [SIZE...] [-- BUILD_DIR]
# SIZE is a result count (players are a tenth of it); default 10000 100000
# 1000000. Filled cups are kept in CUP_GROWTH_DIR (default /tmp/cup-growth)
# and reused by the next run of the same kind and size. Environment:
# CUP_SERVER_CORES (default 0,1), CUP_SECONDS (per measurement, default 10),
# CUP_BUILD=0 to use BUILD_DIR/bin as it is (e.g. a copy of an older build).
# PostgreSQL: a throwaway cluster in CUP_GROWTH_DIR, started and stopped here.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:?usage: cup-growth.sh sqlite|postgres [SIZE...] [-- BUILD_DIR]}
shift
sizes=()
build=$top/build
while (($#)); do
  if [[ $1 == -- ]]; then build=$2; break; fi
  sizes+=("$1")
  shift
done
((${#sizes[@]})) || sizes=(10000 100000 1000000)
dir=${CUP_GROWTH_DIR:-/tmp/cup-growth}
cores=${CUP_SERVER_CORES:-0,1}
seconds=${CUP_SECONDS:-10}
mkdir -p "$dir"

command -v wrk >/dev/null || { echo "wrk is not installed (scripts/deps.sh installs it)" >&2; exit 1; }
[[ ${CUP_BUILD:-1} == 0 ]] || cmake --build "$build" --target gravok-cupd cup-growth cup-load-addresses -j8 >/dev/null

# wrk and curl on every core the server does not use.
other_cores=$(python3 -c 'import os, sys
mine = set()
for part in sys.argv[1].split(","):
    a, _, b = part.partition("-")
    mine.update(range(int(a), int(b or a) + 1))
print(",".join(str(c) for c in sorted(os.sched_getaffinity(0)) if c not in mine))' "$cores")
client() { taskset -c "$other_cores" "$@"; }

server_pid=""
pg_data=""
pg_bin=""
as_postgres=()
cleanup() {
  [[ -n "$server_pid" ]] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
  [[ -n "$pg_data" ]] && "${as_postgres[@]}" "$pg_bin/pg_ctl" -D "$pg_data" -m fast -w stop >/dev/null 2>&1 || true
}
trap cleanup EXIT

pg_port=""
if [[ $kind == postgres ]]; then
  pg_bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
  [[ $(id -u) == 0 ]] && as_postgres=(runuser -u postgres --)
  pg_data=$dir/pg
  if [[ ! -d $pg_data ]]; then
    install -d -o "$([[ $(id -u) == 0 ]] && echo postgres || id -un)" "$pg_data"
    "${as_postgres[@]}" "$pg_bin/initdb" -D "$pg_data" -A trust -U cup >/dev/null
  fi
  pg_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  "${as_postgres[@]}" "$pg_bin/pg_ctl" -D "$pg_data" -l "$pg_data/server.log" -w \
    -o "-p $pg_port -k /tmp -c listen_addresses=127.0.0.1" start >/dev/null
fi

database_for() {  # size
  if [[ $kind == sqlite ]]; then
    echo "sqlite://$dir/cup-$1.sqlite"
  else
    "${as_postgres[@]}" "$pg_bin/createdb" -h 127.0.0.1 -p "$pg_port" -U cup "cup$1" 2>/dev/null || true
    echo "postgresql://cup@127.0.0.1:$pg_port/cup$1"
  fi
}

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

for size in "${sizes[@]}"; do
  players=$((size / 10))
  database=$(database_for "$size")
  echo "=== $kind: $size results, $players players"
  taskset -c "${cores%%,*}" "$build/bin/cup-growth" --database "$database" --results "$size" \
    --players "$players" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.3 2>&1 | grep -E 'opened|filled|using|_median' || true

  work=$(mktemp -d)
  taskset -c "$cores" "$build/bin/gravok-cupd" --listen 127.0.0.1:0 --data-dir "$work" --database "$database" \
    --rate-limit 0 --max-connections-per-client 0 2>"$work/server.log" &
  server_pid=$!
  for _ in $(seq 1 300); do
    grep -q "listening on" "$work/server.log" 2>/dev/null && break
    sleep 0.1
  done
  port=$(grep -o 'http://127.0.0.1:[0-9]*' "$work/server.log" | head -1 | cut -d: -f3)
  [[ -n "$port" ]] || { cat "$work/server.log" >&2; exit 1; }
  base="http://127.0.0.1:$port"

  export CUP_ADDRESSES=$work/addresses CUP_THREADS=1 CUP_PACE_MS=40
  "$build/bin/cup-load-addresses" $((seconds * 200 + 100)) "$players" >"$CUP_ADDRESSES"
  rps() { awk '/Requests\/sec/ {printf "%.0f", $2}' "$1"; }
  pct() { awk -v p="$2" '$1 == p {print $2}' "$1"; }

  client wrk -t2 -c64 -d"${seconds}s" --latency "$base/" >"$work/home.txt"
  client wrk -t2 -c64 -d"${seconds}s" --latency "$base/" >"$work/home-mixed.txt" &
  reads=$!
  client wrk -t1 -c4 -d"${seconds}s" --latency -s "$top/bench/cup/submit_paced.lua" "$base" >"$work/paced.txt"
  wait "$reads"
  client wrk -t2 -c64 -d"${seconds}s" --latency "$base/api/standings?type=0" >"$work/standings.txt"

  # The first read after a change renders the page again.
  first=$(tail -n 20 "$CUP_ADDRESSES" | while read -r path; do
    client curl -s -o /dev/null "$base$path"
    client curl -s -o /dev/null -w '%{time_total}\n' "$base/"
  done | median)

  printf 'home reads alone               %8s req/s  p99 %s\n' "$(rps "$work/home.txt")" "$(pct "$work/home.txt" 99%)"
  printf 'home reads beside submissions  %8s req/s  p99 %s\n' "$(rps "$work/home-mixed.txt")" \
    "$(pct "$work/home-mixed.txt" 99%)"
  printf 'paced submissions              %8s req/s  p50 %s  p99 %s\n' "$(rps "$work/paced.txt")" \
    "$(pct "$work/paced.txt" 50%)" "$(pct "$work/paced.txt" 99%)"
  printf '/api/standings reads           %8s req/s  p99 %s\n' "$(rps "$work/standings.txt")" \
    "$(pct "$work/standings.txt" 99%)"
  printf 'first home read after a change %8.2f ms (median of 20)\n' "$(awk -v s="$first" 'BEGIN {print s * 1000}')"
  printf 'server warnings and errors     %8s lines\n' "$(grep -E -c 'warning|error' "$work/server.log" || true)"
  if [[ $kind == sqlite ]]; then
    # while the server runs: its last connection folds the log in when it closes
    file=$dir/cup-$size.sqlite
    printf 'database %s MB, write-ahead log %s MB after the run\n' \
      "$(du -m "$file" | cut -f1)" "$( ([[ -f $file-wal ]] && du -m "$file-wal" | cut -f1) || echo 0)"
  fi
  kill "$server_pid"
  wait "$server_pid" 2>/dev/null || true
  server_pid=""
  rm -rf "$work"
done
