# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later

include_guard(GLOBAL)

# add_gzipped(SOURCE OUTPUT): OUTPUT is SOURCE compressed as Debian compresses its
# documentation (gzip -9, no name or time stamp), so that every build makes the same bytes.
find_program(GZIP gzip REQUIRED)
function(add_gzipped source output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${GZIP} -9 -n -c ${source} > ${output}
        DEPENDS ${source}
        VERBATIM)
endfunction()
