#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and testing need and is missing, builds everything and runs every
# test.
# usage: test.sh [--sanitize]   (with AddressSanitizer and UndefinedBehaviorSanitizer)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir=$root/build
case ${1:-} in
"") ;;
--sanitize) dir=$root/build-sanitize ;;
*)
    echo "usage: $0 [--sanitize]" >&2
    exit 2
    ;;
esac
bash "$root/scripts/build.sh" --tests "$@"
cd "$dir"
ctest --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
