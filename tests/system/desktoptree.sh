# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A desktop whose only programs are an installed tree's. Sourced by the tests that ask the
# desktop about the work files.
#
#   desktop_tree BUILD FOLDER   installs BUILD into FOLDER/prefix and builds its MIME database
#                               (update-mime-database) and its menu entries' cache of types
#                               (update-desktop-database), as the package's dpkg triggers do;
#                               exports XDG_DATA_DIRS (the tree, then freedesktop.org's base
#                               types alone, which every desktop has), empty user folders and
#                               PATH with the tree's bin first. Fails when a tool complains.
#   DESKTOP_PREFIX              the tree, once desktop_tree has made it
desktop_tree() {
    local build=$1 folder=$2 tool
    for tool in update-mime-database update-desktop-database xdg-mime mimetype gio; do
        command -v "$tool" >/dev/null ||
            { echo "$tool is not installed (bash scripts/setup.sh --tests installs it)"; return 1; }
    done
    DESKTOP_PREFIX=$folder/prefix
    cmake --install "$build" --prefix "$DESKTOP_PREFIX" >/dev/null || return 1
    local base=$folder/base
    mkdir -p "$base/mime/packages" "$folder/home" "$folder/data-home" "$folder/config"
    cp /usr/share/mime/packages/freedesktop.org.xml "$base/mime/packages/"
    export HOME=$folder/home XDG_DATA_HOME=$folder/data-home XDG_CONFIG_HOME=$folder/config \
        XDG_CONFIG_DIRS=$folder/config XDG_DATA_DIRS=$DESKTOP_PREFIX/share:$base \
        GIO_USE_VFS=local PATH=$DESKTOP_PREFIX/bin:$PATH
    update-mime-database "$base/mime" || return 1
    local step command said failed=0
    for step in "update-mime-database $DESKTOP_PREFIX/share/mime" \
        "update-desktop-database $DESKTOP_PREFIX/share/applications"; do
        read -r -a command <<<"$step"
        said=$("${command[@]}" 2>&1) || { echo "${command[0]} failed"; failed=1; }
        [ -z "$said" ] || { echo "${command[0]} said: $said"; failed=1; }
    done
    return "$failed"
}
