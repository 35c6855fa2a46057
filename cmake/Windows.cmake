# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Building for Windows against a static Qt (scripts/windows.sh, with
# cmake/toolchains/x86_64-w64-mingw32.cmake): every program is one self-contained .exe.
include_guard(GLOBAL)

# The compiler's own runtime (libgcc, libstdc++, winpthread) is linked in, so that no DLL
# of it has to lie beside the programs. Each function and datum gets its own section, and
# the linker drops those that nothing uses, of the programs and of the static Qt alike.
add_link_options(-static -Wl,--gc-sections)
add_compile_options(-ffunction-sections -fdata-sections)

# What Debian's packages give the programs on Linux is built into them here: Qt's own
# Russian texts and the substitute fonts (cmake/EmbeddedAssets.cmake), by
# embed_assets(plotcore windows) in core/CMakeLists.txt.
include(EmbeddedAssets)

# embed_explorer_icon(PROGRAM ID ICONS_DIR): the program's icon as Explorer shows it, from the PNG
# icons of every size, in an .ico built into the program by a resource script.
find_program(PYTHON3_FOR_ICONS python3 HINTS /usr/bin REQUIRED)
function(embed_explorer_icon program id icons_dir)
    set(pngs)
    foreach(size 16 24 32 48 64 128 256)
        list(APPEND pngs ${icons_dir}/${size}x${size}/apps/${id}.png)
    endforeach()
    set(ico ${CMAKE_CURRENT_BINARY_DIR}/${program}.ico)
    add_custom_command(OUTPUT ${ico}
        COMMAND ${PYTHON3_FOR_ICONS} ${PROJECT_SOURCE_DIR}/cmake/ico.py ${ico} ${pngs}
        DEPENDS ${pngs} ${PROJECT_SOURCE_DIR}/cmake/ico.py
        VERBATIM)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc)
    file(WRITE ${rc} "1 ICON \"${program}.ico\"\n")
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${ico})
    target_sources(${program} PRIVATE ${rc})
endfunction()

# Every program and test links the platforms it may run on (windows for the desktop,
# offscreen and minimal for the headless tests) and the Windows styles, and no image
# format plugin: the icons are PNG, which Qt reads by itself.
function(windows_link_plugins)
    set(dirs ${PROJECT_SOURCE_DIR})
    while(dirs)
        list(POP_FRONT dirs dir)
        get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
        list(APPEND dirs ${subdirs})
        get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target ${targets})
            get_target_property(type ${target} TYPE)
            if(type STREQUAL EXECUTABLE)
                qt_import_plugins(${target}
                    INCLUDE Qt6::QWindowsIntegrationPlugin Qt6::QOffscreenIntegrationPlugin
                        Qt6::QMinimalIntegrationPlugin Qt6::QWindowsVistaStylePlugin
                    EXCLUDE_BY_TYPE imageformats iconengines)
            endif()
        endforeach()
    endwhile()
endfunction()
