# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes one program's page from web/program.html: cmake -D program=NAME -D template=FILE
# -D output=FILE -P page.cmake. The title is the program's Russian name, as in its menu
# entry.
if(program STREQUAL "areaplot")
    set(title "Площадь под параболой")
elseif(program STREQUAL "crossplot")
    set(title "Площадь между параболой и прямой")
else()
    message(FATAL_ERROR "no page for ${program}")
endif()
configure_file(${template} ${output} @ONLY)
