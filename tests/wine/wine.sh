#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under wine as the tests need it: CTest's emulator for the Windows
# build (cmake/toolchains/x86_64-w64-mingw32.cmake). Wine hands a Windows program no
# variable whose name starts with QT_ unless it is written WINEQT_, so each is passed on that
# way too; Qt on Windows writes its messages and test results to the debugger unless told to
# use the standard error. The wine prefix is the build's own, made on first use.
# usage: wine.sh PREFIX PROGRAM [ARGUMENT...]
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 PREFIX PROGRAM [ARGUMENT...]" >&2; exit 2; }
export WINEPREFIX=$1
# wine writes Windows' file names in the character set that the locale's name gives: with
# none named (as in a bare root) the Start-menu entries' Russian names could not be made.
# A locale that is named stays, also one the C library lacks: wine reads the name itself,
# and its language gives the Windows code page (Russian for the reports of some tests).
case ${LC_ALL:-${LC_CTYPE:-${LANG:-}}} in
*.UTF-8 | *.utf8 | *.utf-8) ;;
*) export LC_ALL=C.UTF-8 ;;
esac
shift
# Without Mono and Gecko, and without winemenubuilder, which would copy each Start-menu
# entry and icon a program makes into the user's desktop menus.
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export QT_FORCE_STDERR_LOGGING=1
# Qt's offscreen platform on Windows reads its fonts from one folder; the window tests get
# those that offscreen has on Debian.
export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-/usr/share/fonts/truetype/dejavu}
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)

# Tests start in parallel: one of them makes the prefix while the others wait.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    # shellcheck disable=SC2016 # the inner shell expands WINEPREFIX, which is exported
    flock "$WINEPREFIX.lock" sh -c '[ -f "$WINEPREFIX/system.reg" ] || wineboot --init >/dev/null 2>&1'
fi
exec wine "$@"
