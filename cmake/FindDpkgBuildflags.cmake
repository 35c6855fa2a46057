# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later

# dpkg-buildflags (dpkg-dev), which gives Debian's build flags: sets DPKG_BUILDFLAGS to the
# program and DpkgBuildflags_FOUND.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(DpkgBuildflags REQUIRED_VARS DPKG_BUILDFLAGS)
