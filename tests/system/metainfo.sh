#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates metainfo offline with appstreamcli, pedantic hints shown: one file, or every
# file of an installed tree (a package's, as lintian does). Fails on any warning or error
# but one: the programs have no homepage of their own, and AppStream 1.0 (Debian 13) warns
# about a component that names none, url-homepage-missing. That tag is lowered to an info
# where the validator knows it; AppStream 0.16 (Debian 12) never raises it and refuses to
# override a tag it does not know, so there the files are validated as they are.
# usage: metainfo.sh FILE|TREE
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 FILE|TREE" >&2; exit 2; }
command -v appstreamcli >/dev/null ||
    { echo "appstreamcli is not installed (bash scripts/setup.sh --tests installs it)"; exit 1; }
override=(--override=url-homepage-missing=info)
# The validator's answer to the override alone, on no file, says whether it knows the tag
# (it fails either way, so its status says nothing).
answer=$(appstreamcli validate --no-net "${override[@]}" /dev/null 2>&1 || true)
if grep -q "'url-homepage-missing' is not recognized" <<<"$answer"; then
    override=()
fi
command=validate
[ ! -d "$1" ] || command=validate-tree
exec appstreamcli "$command" --no-net --pedantic "${override[@]}" "$1"
