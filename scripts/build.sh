#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then configures and builds everything.
# usage: build.sh [--sanitize]   (the sanitized build goes into build-sanitize/)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir=$root/build
options=()
if [ "${1:-}" = --sanitize ]; then
    dir=$root/build-sanitize
    options=(-DSANITIZE=ON)
fi
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
cmake --build "$dir" --parallel "$(nproc)"
