#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what packaging needs and is missing, builds the two programs with Debian's build
# flags into build-package/ (no tests, no benchmarks), makes the Debian package there and
# prints its path.
# usage: package.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir=$root/build-package
[ $# -eq 0 ] || { echo "usage: $0" >&2; exit 2; }
bash "$root/scripts/setup.sh" --package
# Every part this build has must be there: a package without Debian's hardening flags
# fails here rather than later (the package preset, CMakePresets.json).
cmake -S "$root" --preset package >/dev/null
cmake --build "$dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
(cd "$dir" && cpack -G DEB >cpack.log 2>&1) || { cat "$dir/cpack.log" >&2; exit 1; }
sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' "$dir/cpack.log"
