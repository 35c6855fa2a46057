#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building, running and testing the
# programs need, skipping those that are already there.
set -euo pipefail

packages=(
    cmake g++ make libbenchmark-dev clang libclang-rt-14-dev valgrind
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
    fonts-crosextra-carlito fonts-liberation2 fonts-paratype fonts-dejavu-core
    xvfb xauth xdotool imagemagick
    librsvg2-bin desktop-file-utils appstream dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
