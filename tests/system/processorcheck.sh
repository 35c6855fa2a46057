#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A 32-bit x86 build needs SSE2: run on an emulated Pentium III, which has SSE but no SSE2,
# or a Pentium II, which has neither, each program says so in one line, in the start-up
# lines' language, and exits with status 1 before anything else; given SSE2, the same
# processor runs it.
# usage: processorcheck.sh PROGRAM...   (needs qemu-i386-static, from qemu-user-static)
set -euo pipefail
qemu=$(command -v qemu-i386-static || command -v qemu-i386) ||
    { echo "qemu-i386 is not installed (bash scripts/setup.sh --tests installs it)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
english="this processor has no SSE2, which the program needs on 32-bit x86 (a Pentium 4, Athlon 64 or later)"
russian="у этого процессора нет SSE2, а без него программа на 32-битном x86 не работает (нужен Pentium 4, Athlon 64 или новее)"
failed=0
for program in "$@"; do
    name=$(basename "$program")
    # The processor, the environment, then the language of the line.
    while IFS='|' read -r cpu environment language; do
        read -r -a variables <<<"$environment"
        status=0
        env -i "${variables[@]}" "$qemu" -cpu "$cpu" "$program" >"$work/out" 2>"$work/err" ||
            status=$?
        if [ "$language" = russian ]; then want="$name: $russian"; else want="$name: $english"; fi
        if [ "$status" -ne 1 ] || [ -s "$work/out" ] || [ "$(cat "$work/err")" != "$want" ] ||
            [ "$(wc -l <"$work/err")" -ne 1 ]; then
            echo "$name on $cpu, $environment: status $status, said:"
            cat "$work/out" "$work/err"
            failed=1
        fi
    done <<'EOF_CASES'
pentium3|LANG=C.UTF-8|english
pentium3|LANG=ru_RU.UTF-8|russian
pentium3|LANG=en_US.UTF-8 LC_ALL=ru_RU.utf8|russian
pentium3|LANG=en_US.UTF-8 LANGUAGE=de:ru|russian
pentium3|LANG=ru_RU.UTF-8 LANGUAGE=en|english
pentium3|LANG=C.UTF-8 LANGUAGE=ru|english
pentium3|LANG=ru_RU.KOI8-R|english
pentium3||english
pentium2|LANG=C.UTF-8|english
EOF_CASES
    status=0
    env -i LANG=C.UTF-8 "$qemu" -cpu pentium3,+sse2 "$program" --version >"$work/out" 2>&1 ||
        status=$?
    if [ "$status" -ne 0 ] || ! grep -q "^$name " "$work/out"; then
        echo "$name with SSE2: status $status, said:"
        cat "$work/out"
        failed=1
    fi
done
exit "$failed"
