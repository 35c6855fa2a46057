#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs shellcheck over every shell script of the project, following the files they source:
# each file named *.sh and each whose first line starts a shell, such as .ci/run. In a git
# checkout these are the files git knows or would add; in an unpacked source archive, every
# file outside the build folders. Each script that starts with #! must also be executable.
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

# A script that starts with a shebang is meant to be run, so it has its run bit; one that is
# only sourced, such as tests/support/xvfb.sh, names its shell in a shellcheck directive instead.
failed=0
for script in "${scripts[@]}"; do
    if head -n 1 "$script" | grep -q '^#!' && [ ! -x "$script" ]; then
        echo "$script starts with #! but is not executable (chmod +x, git update-index --chmod=+x)"
        failed=1
    fi
done

shellcheck -x "${scripts[@]}" || failed=1
[ "$failed" -eq 0 ] && echo "shellcheck: ${#scripts[@]} scripts without a finding, each runnable one executable"
exit "$failed"
