# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The sources that compute a shown or drawn value, wherever they live: the tests build them a
# second time for processors with fused multiply-add and compare both with the reference.
function(add_arithmetic_sources)
    foreach(source ${ARGN})
        set_property(GLOBAL APPEND PROPERTY ARITHMETIC_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/${source})
    endforeach()
endfunction()
