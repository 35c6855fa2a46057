# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What compiling the Russian locale takes: localedef (libc-bin) and the locale's source
# (locales). Sets LOCALEDEF to the program, RUSSIAN_LOCALE_SOURCE to the source's folder and
# RussianLocale_FOUND.
find_program(LOCALEDEF localedef)
find_path(RUSSIAN_LOCALE_SOURCE ru_RU PATHS /usr/share/i18n/locales NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(RussianLocale REQUIRED_VARS LOCALEDEF RUSSIAN_LOCALE_SOURCE)
