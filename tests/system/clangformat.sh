#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the C++ sources are formatted as the root's .clang-format says: each .cpp and .h
# under core/, areaplot/, crossplot/, tests/, bench/, fuzz/ and cmake/. The .in templates are
# left out, since their @names@ are not C++. In a git checkout these are the files git knows
# or would add; in an unpacked source archive, every such file outside the build folders.
# Exits with status 77 (skipped) when clang-format is not installed.
# usage: clangformat.sh SOURCE_DIR
set -euo pipefail
cd "$1"
command -v clang-format >/dev/null ||
    { echo "clang-format is not installed (bash scripts/setup.sh --tests installs it): skipped"; exit 77; }

# Other releases of clang-format lay out a few constructs otherwise: the check is made with
# the release the sources are formatted with, Debian 12's.
formatted_with=14
release=$(clang-format --version | sed -n 's/.*clang-format version \([0-9][0-9]*\).*/\1/p')
if [ "$release" != "$formatted_with" ]; then
    echo "clang-format ${release:-of an unknown release} is not release $formatted_with, which the sources are formatted with: skipped"
    exit 77
fi

folders=(core areaplot crossplot tests bench fuzz cmake)
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- "${folders[@]}")
else
    mapfile -t files < <(find "${folders[@]}" -path '*/build*' -prune -o -type f -print)
fi
sources=()
for file in "${files[@]}"; do
    [ -f "$file" ] || continue # removed from the work tree, not yet from git's index
    case $file in
    *.cpp | *.h) sources+=("$file") ;;
    esac
done
[ "${#sources[@]}" -gt 0 ] || { echo "no C++ sources found under ${folders[*]}"; exit 1; }

# --dry-run prints each place it would change; --Werror makes those fail.
clang-format --dry-run --Werror "${sources[@]}"
echo "clang-format: ${#sources[@]} C++ sources as .clang-format lays them out ($(clang-format --version))"
