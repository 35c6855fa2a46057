# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The cache of what the scripts build once and reuse (a static Qt, a Debian root), outside
# the source folder, in ${CALCULUSPLOTS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/calculusplots}.
# Each entry is a folder NAME-KEY, where KEY is a hash of everything that went into it, so
# a change of any of that makes a new entry, which replaces the old ones of that NAME.
#
#   cache_dir                        prints the cache's folder, made if missing
#   cache_key                        prints the 12-digit key of the text on standard input
#   cache_make NAME KEY FUNCTION     unless NAME-KEY is there, runs FUNCTION FOLDER in a
#                                    shell of its own that stops at the first failing
#                                    command, to fill FOLDER (NAME-KEY.partial); only when
#                                    it succeeds does the folder become NAME-KEY, and then
#                                    the other NAME-* entries go. A failure or an interrupt
#                                    leaves nothing behind. Two runs that make the same
#                                    NAME wait for each other. Returns FUNCTION's status.
#   cache_forget_other BUILD ENTRY   see below

cache_dir() {
    local dir=${CALCULUSPLOTS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/calculusplots}
    mkdir -p "$dir"
    echo "$dir"
}

cache_key() {
    sha256sum | cut -c1-12
}

cache_make() {
    local name=$1 key=$2 function=$3 dir entry partial status
    dir=$(cache_dir)
    entry=$dir/$name-$key
    partial=$entry.partial
    exec {cache_lock}>"$dir/$name.lock"
    flock "$cache_lock"
    if [ ! -d "$entry" ]; then
        # What an earlier run left when it was killed outright.
        rm -rf --one-file-system "$dir/$name"-*.partial
        set +e
        (
            set -e
            # shellcheck disable=SC2064 # the folder's name is fixed now
            trap "rm -rf --one-file-system '$partial'" EXIT
            trap 'exit 130' INT TERM
            mkdir -p "$partial"
            "$function" "$partial"
            trap - EXIT
        )
        status=$?
        set -e
        if [ "$status" -ne 0 ]; then
            exec {cache_lock}>&-
            return "$status"
        fi
        mv "$partial" "$entry"
        find "$dir" -maxdepth 1 -name "$name-*" ! -name "$name-$key" ! -name '*.lock' \
            -exec rm -rf --one-file-system {} +
    fi
    exec {cache_lock}>&-
}

# A build folder that was configured against another entry (a Qt since replaced) would keep
# that entry's paths in its CMake files: cache_forget_other BUILD_FOLDER ENTRY drops them
# then, so that the folder is configured afresh, and notes the entry it is now for.
cache_forget_other() {
    local build=$1 entry=$2 stamp=$1/calculusplots-cache-entry.txt
    if [ "$(cat "$stamp" 2>/dev/null)" != "$entry" ]; then
        rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
        mkdir -p "$build"
        echo "$entry" >"$stamp"
    fi
}
