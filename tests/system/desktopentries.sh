#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the validators do not demand of the menu entries and the AppStream metadata: the
# Russian keywords under Keywords[ru] and none in the untranslated Keywords, the window class
# the entry is tied to, and the metainfo's developer, interface language and release notes.
# usage: desktopentries.sh PROGRAM DATA_DIR
set -euo pipefail
program=$1
data=$2
failed=0
fail() { echo "$*"; failed=1; }
id=org.calculusplots.$program
entry=$data/$id.desktop
metainfo=$data/$id.metainfo.xml
grep -q -x -P 'Keywords\[ru\]=(\p{Cyrillic}+;)+' "$entry" || fail "$id: no Russian Keywords[ru]"
! grep -E '^Keywords=' "$entry" | grep -q -P '\p{Cyrillic}' || fail "$id: Russian words in Keywords="
grep -q -x "StartupWMClass=$id" "$entry" || fail "$id: StartupWMClass is not $id"
grep -q '<developer id="[^"]*">' "$metainfo" || fail "$id: no <developer id=…>"
grep -q '<developer_name>' "$metainfo" || fail "$id: no <developer_name>"
tr -d '\n' <"$metainfo" | grep -q '<languages> *<lang>ru</lang> *</languages>' ||
    fail "$id: <languages> does not say ru"
tr -d '\n' <"$metainfo" | grep -q '<release version="1.0"[^>]*> *<description> *<p>' ||
    fail "$id: no release notes for 1.0"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "$id: project_license is not GPL-3.0-or-later"
[ "$failed" -eq 0 ] && echo "desktopentries $program: keywords, window class, developer, language, release notes"
exit "$failed"
