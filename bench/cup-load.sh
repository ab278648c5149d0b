#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Load test of gravok-cupd on loopback, bounded in time (about a minute with
# the defaults): home page reads per second, distinct valid submissions per
# second, each with its 99th-percentile latency, at 64 connections; then
# 10,000 junk submissions sent while the home page is read, after which the
# stored results must be unchanged and the server must still answer. Prints
# the server's memory at the end.
#
#   bench/cup-load.sh [SECONDS_PER_RUN] [BUILD_DIR]     (defaults 20 and build/)
# Environment: CUP_CONNECTIONS (64),
# CUP_THREADS (wrk threads, 2), CUP_JUNK (10000), CUP_DATABASE (a --database
# address; default SQLite in a temporary folder), CUP_SERVER_ARGS (more
# options for gravok-cupd, e.g. "--threads 8"), CUP_SERVER_CORES (a core
# list for taskset, e.g. "0,1": the server runs on those cores only, wrk on
# the others), CUP_BUILD=0 to use BUILD_DIR/bin as it is.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$top/build}
seconds=${1:-20}
connections=${CUP_CONNECTIONS:-64}
export CUP_THREADS=${CUP_THREADS:-2}
junk=${CUP_JUNK:-10000}
players=50

command -v wrk >/dev/null || { echo "wrk is not installed (scripts/deps.sh installs it)" >&2; exit 1; }
[[ ${CUP_BUILD:-1} == 0 ]] || cmake --build "$build" --target gravok-cupd cup-load-addresses -j2 >/dev/null

work=$(mktemp -d)
server_pid=""
cleanup() {
  [[ -n "$server_pid" ]] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

database_args=()
[[ -n "${CUP_DATABASE:-}" ]] && database_args=(--database "$CUP_DATABASE")
pin=()
wrk_pin=()
if [[ -n "${CUP_SERVER_CORES:-}" ]]; then
  command -v taskset >/dev/null || { echo "taskset is not installed" >&2; exit 1; }
  pin=(taskset -c "$CUP_SERVER_CORES")
  # wrk on every other core
  wrk_pin=(taskset -c "$(python3 -c 'import os, sys
mine = set()
for part in sys.argv[1].split(","):
    a, _, b = part.partition("-")
    mine.update(range(int(a), int(b or a) + 1))
print(",".join(str(c) for c in sorted(os.sched_getaffinity(0)) if c not in mine))' "$CUP_SERVER_CORES")")
fi
"${pin[@]}" "$build/bin/gravok-cupd" --listen 127.0.0.1:0 --data-dir "$work/data" "${database_args[@]}" \
  --rate-limit 0 --max-connections-per-client 0 ${CUP_SERVER_ARGS:-} 2>"$work/server.log" &
server_pid=$!
for _ in $(seq 1 100); do
  grep -q "listening on" "$work/server.log" 2>/dev/null && break
  sleep 0.1
done
port=$(grep -o 'http://127.0.0.1:[0-9]*' "$work/server.log" | head -1 | cut -d: -f3)
[[ -n "$port" ]] || { cat "$work/server.log" >&2; exit 1; }
base="http://127.0.0.1:$port"
echo "gravok-cupd on $base, $connections connections, ${seconds}s per run, $(nproc) cores"

for i in $(seq 1 $players); do
  curl -s -o /dev/null -d "name=Load+player+$i" "$base/join"
done
# Enough distinct results for a fast server: 25,000 a second.
export CUP_ADDRESSES="$work/addresses"
"$build/bin/cup-load-addresses" $((seconds * 25000)) $players >"$CUP_ADDRESSES"

# The server's CPU time so far, in clock ticks: the machine is shared, so
# CPU time per request says more about capacity than requests per second.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$server_pid/stat"; }
ticks_per_second=$(getconf CLK_TCK)

summary() {  # label, wrk output file, server CPU ticks used during the run
  local rps p99 errors requests cpu_us
  rps=$(awk '/Requests\/sec/ {print $2}' "$2")
  p99=$(awk '$1 == "99%" {print $2}' "$2")
  requests=$(awk '/requests in/ {print $1}' "$2")
  cpu_us=$(awk -v t="$3" -v n="$requests" -v hz="$ticks_per_second" 'BEGIN {printf "%.0f", t * 1e6 / hz / n}')
  errors=$(grep -E "Non-2xx|Socket errors" "$2" | tr '\n' ' ' || true)
  printf '%-24s %9s req/s  p99 %8s  server CPU %4s us/request  %s\n' "$1" "$rps" "$p99" "$cpu_us" "$errors"
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
start=$(cpu_ticks)
"${wrk_pin[@]}" wrk -t"$CUP_THREADS" -c"$connections" -d"${seconds}s" --latency "$base/" >"$work/home.txt"
summary "home page reads" "$work/home.txt" $(($(cpu_ticks) - start))

start=$(cpu_ticks)
"${wrk_pin[@]}" wrk -t"$CUP_THREADS" -c"$connections" -d"${seconds}s" --latency -s "$top/bench/cup/submit.lua" "$base" \
  >"$work/submit.txt"
summary "distinct submissions" "$work/submit.txt" $(($(cpu_ticks) - start))

count_results() {  # rows in the results table (default SQLite database only)
  if [[ -n "${CUP_DATABASE:-}" ]]; then echo "?"; return; fi
  /usr/bin/python3 -c 'import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
print(db.execute("SELECT COUNT(*) FROM results").fetchone()[0])' "$work/data/cup.sqlite"
}
before=$(curl -s "$base/api/standings?type=0"; curl -s "$base/api/standings?type=3")
stored_before=$(count_results)
start=$(cpu_ticks)
"${wrk_pin[@]}" wrk -t"$CUP_THREADS" -c"$connections" -d"${seconds}s" --latency "$base/" >"$work/mixed.txt" &
wrk_pid=$!
/usr/bin/python3 "$top/bench/cup/junk.py" "$port" "$junk"
wait "$wrk_pid"
summary "home reads beside junk" "$work/mixed.txt" $(($(cpu_ticks) - start))
after=$(curl -s "$base/api/standings?type=0"; curl -s "$base/api/standings?type=3")
stored_after=$(count_results)
health=$(curl -s -o /dev/null -w '%{http_code}' "$base/healthz")
echo "results stored: $stored_before before the junk, $stored_after after"
[[ "$before" == "$after" && "$stored_before" == "$stored_after" ]] && echo "standings unchanged by the junk" \
  || echo "STANDINGS CHANGED by the junk"
echo "healthz after the run: $health"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
grep -E 'VmRSS|VmHWM' "/proc/$server_pid/status" | tr -s ' \t' ' '
