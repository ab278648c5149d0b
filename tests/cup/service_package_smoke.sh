#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the server's Debian package on this machine, checks its unit with
# systemd-analyze, starts the program exactly as gravok-cupd.service would
# (its ExecStart with the options of /etc/default/gravok-cupd, as an unused
# unprivileged user, its state in a fresh folder), asks /healthz and / for an
# answer, then purges the package and checks that none of its files is left.
# Needs root and refuses a machine where the package is installed already,
# so that it never removes a real cup. Loopback only, about ten seconds.
# Usage: service_package_smoke.sh <vantorel-gravok-cup-server_*.deb>
set -euo pipefail
deb=$(realpath "$1")
package=vantorel-gravok-cup-server
unit=/lib/systemd/system/gravok-cupd.service
env_file=/etc/default/gravok-cupd

[[ $(id -u) -eq 0 ]] || { echo "skipped: needs root to install a package"; exit 77; }
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'installed\|config-files'; then
  echo "refused: $package is installed on this machine already" >&2
  exit 1
fi

work=$(mktemp -d)
chmod 755 "$work"  # the service user reaches its state folder inside
server=
cleanup() {
  [[ -n $server ]] && kill -9 "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
  # Leave the machine as it was found, whatever failed.
  if dpkg-query -W "$package" >/dev/null 2>&1; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "$package" >/dev/null 2>&1 || true
  fi
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  [[ -f $work/server.log ]] && sed 's/^/gravok-cupd: /' "$work/server.log" >&2
  exit 1
}

echo "== install =="
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
mapfile -t files < <(dpkg -L "$package" | while read -r f; do [[ -f $f ]] && echo "$f"; done)
for f in /usr/sbin/gravok-cupd "$unit" "$env_file" /usr/share/man/man8/gravok-cupd.8.gz; do
  [[ -f $f ]] || fail "$f is not installed"
done
grep -qx "$env_file" "/var/lib/dpkg/info/$package.conffiles" || fail "$env_file is no conffile"
[[ -L /etc/systemd/system/multi-user.target.wants/gravok-cupd.service ]] ||
  fail "the service is not enabled on installation"

echo "== systemd-analyze verify =="
# Any finding counts: unknown keys, a program that is not there, a manual
# page that does not open.
verify=$(systemd-analyze verify "$unit" 2>&1) || fail "systemd-analyze verify: $verify"
[[ -z $verify ]] || fail "systemd-analyze verify: $verify"

echo "== started as the unit starts it =="
# The administrator's choice of address goes into the options file, as the
# manual says; a free loopback port keeps clear of cups already running.
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
sed -i "s|^GRAVOK_CUPD_OPTIONS=.*|GRAVOK_CUPD_OPTIONS=\"--listen 127.0.0.1:$port\"|" "$env_file"
exec_start=$(sed -n 's/^ExecStart=//p' "$unit")
grep -q '^DynamicUser=yes' "$unit" || fail "the unit does not run as a dynamic user"
grep -q "^EnvironmentFile=-\?$env_file\$" "$unit" || fail "the unit does not read $env_file"
# DynamicUser: an unused user and group, here 61923 (systemd's dynamic range),
# owning the state folder that StateDirectory= creates.
state=$work/state
install -d -m 0750 -o 61923 -g 61923 "$state"
# bash splits $GRAVOK_CUPD_OPTIONS on blanks as systemd does.
env -i PATH=/usr/bin:/bin STATE_DIRECTORY="$state" \
  setpriv --reuid=61923 --regid=61923 --clear-groups --no-new-privs \
  bash -c "set -a; source $env_file; set +a; exec $exec_start" >"$work/server.log" 2>&1 &
server=$!

for _ in $(seq 100); do
  curl -fsS -o /dev/null "http://127.0.0.1:$port/healthz" 2>/dev/null && break
  kill -0 "$server" 2>/dev/null || fail "the server stopped"
  sleep 0.1
done
curl -fsS -o /dev/null "http://127.0.0.1:$port/healthz" || fail "/healthz does not answer 200"
curl -fsS "http://127.0.0.1:$port/" >"$work/home.html" || fail "/ does not answer 200"
grep -q 'Gravok' "$work/home.html" || fail "/ is not the cup's home page"
[[ -f $state/cup.sqlite ]] || fail "no database in the state folder"
[[ $(stat -c %u "$state/cup.sqlite") == 61923 ]] || fail "the database is not the service user's"
kill -TERM "$server"
wait "$server" || fail "the server did not stop cleanly on SIGTERM"
server=

echo "== purge =="
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "$package" >/dev/null
dpkg-query -W "$package" >/dev/null 2>&1 && fail "dpkg still knows $package"
for f in "${files[@]}"; do
  [[ -e $f ]] && fail "$f is left after purge"
done
left=$(find /etc /lib/systemd /usr /var/lib/systemd -name 'gravok-cupd*' 2>/dev/null || true)
[[ -z $left ]] || fail "left after purge: $left"
echo "ok: installed, answered on port $port, purged without a trace"
