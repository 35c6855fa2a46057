#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs shellcheck over every shell script of the project, following the files they source:
# each file named *.sh and each whose first line starts a shell, such as .ci/run. In a git
# checkout these are the files git knows or would add; in an unpacked source archive, every
# file outside the build folders.
# usage: shellcheck.sh SOURCE_DIR
set -euo pipefail
cd "$1"
command -v shellcheck >/dev/null ||
    { echo "shellcheck is not installed (bash scripts/setup.sh --tests installs it)"; exit 1; }

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard)
else
    mapfile -t files < <(find . -path ./.git -prune -o -path './build*' -prune -o -type f -print |
        sed 's|^\./||')
fi
scripts=()
for file in "${files[@]}"; do
    [ -f "$file" ] || continue # removed from the work tree, not yet from git's index
    if [[ $file == *.sh ]] || head -n 1 "$file" | grep -q -E '^#! *(/usr/bin/env +|/bin/|/usr/bin/)(ba|da)?sh\b'; then
        scripts+=("$file")
    fi
done
# A list without CI's entry point would mean the shell scripts were not all found.
printf '%s\n' "${scripts[@]}" | grep -q -x -F .ci/run ||
    { echo "the shell scripts were not found: .ci/run is not among them"; exit 1; }

shellcheck -x "${scripts[@]}"
echo "shellcheck: ${#scripts[@]} scripts without a finding"
