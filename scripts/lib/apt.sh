# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the Debian packages that are missing, and nothing else, so a second run is
# quick. Sourced by the scripts that install what they run.
#
#   apt_missing PACKAGE...           prints, one a line, those that are not installed
#   apt_install_missing PACKAGE...   installs those with apt-get (package lists read once
#                                    per run), as root or through sudo; apt's own output
#                                    goes to standard output. Without root and without sudo
#                                    rights it says what to run as root and returns 1.
# APT_AS_ROOT_HINT may hold the command that the message without sudo rights suggests
# running as root (default: apt-get installing what is missing).

apt_missing() {
    local installed p
    # One query for all of them; unknown names print nothing on stdout.
    installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "$@" 2>/dev/null |
        awk '$1 == "ii" { print $2 }' || true)
    for p in "$@"; do
        grep -q -x -F "${p%%:*}" <<<"$installed" || echo "$p"
    done
}

apt_updated=
apt_install_missing() {
    local missing sudo=() command
    mapfile -t missing < <(apt_missing "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        # Debian gives sudo rights to the members of the group sudo; without them (the
        # default when the installer set a root password) sudo would only fail with its
        # own error.
        if command -v sudo >/dev/null && { sudo -n true 2>/dev/null || id -nG | grep -q -w sudo; }; then
            sudo=(sudo)
        else
            command=${APT_AS_ROOT_HINT:-}
            [ -n "$command" ] || command="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
            cat >&2 <<EOF
These Debian packages are missing: ${missing[*]}
Installing them needs root, and this account may not use sudo. Run once, as root:

    su -c '$command'

(su asks for the root password), then run your command again as yourself.
EOF
            return 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    # sudo drops the environment, so the front end is set inside it.
    local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900)
    if [ -z "$apt_updated" ]; then
        "${apt[@]}" update || return 1
        apt_updated=1
    fi
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}
