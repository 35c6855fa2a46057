#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the programs and runs every test.
# usage: test.sh [--sanitize]   (with AddressSanitizer and UndefinedBehaviorSanitizer)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir=$root/build
[ "${1:-}" = --sanitize ] && dir=$root/build-sanitize
bash "$root/scripts/build.sh" "$@"
cd "$dir"
ctest --output-on-failure --parallel "$(nproc)"
