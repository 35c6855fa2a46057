#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The print command on a printer under wine: a CUPS scheduler of the test's own, on a socket
# in a scratch folder, offers one queue, which wine maps to a Windows printer with its
# PostScript driver. The queue takes jobs but prints none, so that each stays in the
# scheduler's spool folder for the test to read (PRINTED_JOBS). The Windows test program
# runs on Qt's windows platform under Xvfb, in a wine prefix of its own.
# usage: printing.sh TST_NATIVEPRINT.exe
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 TST_NATIVEPRINT.exe" >&2; exit 2; }
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export PATH=$PATH:/usr/sbin
for command in cupsd lpadmin cupsdisable; do
    command -v "$command" >/dev/null || {
        echo "$command is missing: install cups-daemon and cups-client"
        exit 1
    }
done
work=$(mktemp -d)
cupsd_pid=
cleanup() {
    WINEPREFIX=$work/wine wineserver -k 2>/dev/null || true
    [ -z "$cupsd_pid" ] || kill "$cupsd_pid" 2>/dev/null || true
    [ -z "$cupsd_pid" ] || wait "$cupsd_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/spool" "$work/cache" "$work/state" "$work/logs"
cat >"$work/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel warn
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$work/cups-files.conf" <<CONF
ServerRoot $work
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/logs/error_log
AccessLog $work/logs/access_log
PageLog $work/logs/page_log
CONF
cupsd -f -c "$work/cupsd.conf" -s "$work/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER=$work/cups.sock
for _ in $(seq 50); do
    [ -S "$CUPS_SERVER" ] && break
    sleep 0.1
done
[ -S "$CUPS_SERVER" ] || { echo "the test's CUPS scheduler did not start:"; cat "$work/logs/error_log"; exit 1; }
lpadmin -p calculusplots-test -v file:/dev/null -m raw -E 2>/dev/null
cupsdisable calculusplots-test

export PRINTED_JOBS=$work/spool QT_SCALE_FACTOR=1
bash "$here/../system/underxvfb.sh" bash "$here/wine.sh" "$work/wine" "$1" -platform windows \
    shouldPrintThePageOnAPrinter
