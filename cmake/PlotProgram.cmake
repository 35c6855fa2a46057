# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later

# add_plot_program(NAME [SOURCES file...] [ARITHMETIC file...]), called in a program's own
# folder: everything one program is made of. ARITHMETIC are sources that compute a shown or
# drawn value: the library NAME_arithmetic, which links the number layer alone, and which
# the tests also build for processors with fused multiply-add. Its description (program.cpp,
# program.h, which define NAME::description()) and SOURCES become the library NAME_program
# that the program, the tests and the benchmarks link. Its identity (command, id, Russian
# name, the --help summaries) is read from its menu entry into the generated header
# NAME/programidentity.h, so that it is written in one place. The program
# itself is a main() that runs the description, with the window icon built in and, on
# 32-bit x86, the processor check. On Linux the folder's data/ (the menu entry, the
# AppStream metadata, the shared-mime-info type of the program's work file, the SVG icon
# and the rendered PNG icons, all named by the id org.calculusplots.NAME) and man/en,
# man/ru (the manual pages) are installed as Debian lays them out.
include_guard(GLOBAL)
include(Gzipped)

set(plot_program_templates ${CMAKE_CURRENT_LIST_DIR})

# desktop_entry_value(ENTRY KEY VARIABLE): the value of KEY (such as Comment or Comment[ru])
# in the menu entry ENTRY, as written there; stops the configure when the key is missing or
# empty, or given twice.
function(desktop_entry_value entry key variable)
    file(READ ${entry} text)
    string(REPLACE "\r" "" text "\n${text}\n")
    set(start "\n${key}=")
    string(FIND "${text}" "${start}" first)
    string(FIND "${text}" "${start}" last REVERSE)
    get_filename_component(file ${entry} NAME)
    if(first EQUAL -1)
        message(FATAL_ERROR "${file} has no ${key}= line, which the program's identity needs")
    elseif(NOT first EQUAL last)
        message(FATAL_ERROR "${file} gives ${key}= more than once")
    endif()
    string(LENGTH "${start}" length)
    math(EXPR first "${first} + ${length}")
    string(SUBSTRING "${text}" ${first} -1 value)
    string(FIND "${value}" "\n" end)
    string(SUBSTRING "${value}" 0 ${end} value)
    string(STRIP "${value}" value)
    if(value STREQUAL "")
        message(FATAL_ERROR "${file} has an empty ${key}=, which the program's identity needs")
    endif()
    set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# c_string_literal_text(TEXT VARIABLE): TEXT written for inside a C++ string literal, its
# backslashes and double quotes escaped. The UTF-8 bytes pass as they are.
function(c_string_literal_text text variable)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

function(add_plot_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;ARITHMETIC")
    set(id org.calculusplots.${name})
    add_arithmetic_sources(${arg_ARITHMETIC})
    qt_add_library(${name}_arithmetic STATIC ${arg_ARITHMETIC})
    target_link_libraries(${name}_arithmetic PUBLIC plotnumbers)
    qt_add_library(${name}_program STATIC program.cpp program.h ${arg_SOURCES})
    target_link_libraries(${name}_program PUBLIC ${name}_arithmetic plotcore)

    # In a browser every program runs from one module, the page naming the program
    # (cmake/Browser.cmake).
    if(NOT EMSCRIPTEN)
        set(program ${name})
        configure_file(${plot_program_templates}/plotprogram_main.cpp.in main.cpp @ONLY)
        qt_add_executable(${name} ${CMAKE_CURRENT_BINARY_DIR}/main.cpp)
        # On Windows a desktop program, which opens no console window.
        set_target_properties(${name} PROPERTIES WIN32_EXECUTABLE ON)
        target_link_libraries(${name} PRIVATE ${name}_program)
        install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
        add_processor_check(${name})
        embed_window_icon(${name} ${id} ${CMAKE_CURRENT_SOURCE_DIR}/data/icons)
    endif()
    # The program's identity, written once in its menu entry: the header NAME/programidentity.h
    # that program.cpp includes, in every build (the browser's and Windows' too).
    set(entry ${CMAKE_CURRENT_SOURCE_DIR}/data/${id}.desktop)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${entry})
    desktop_entry_value(${entry} Exec exec)
    string(REGEX REPLACE " .*" "" identity_command "${exec}")
    if(NOT identity_command STREQUAL name)
        message(FATAL_ERROR "data/${id}.desktop of ${name}: Exec runs \"${identity_command}\", "
            "not the program ${name}")
    endif()
    desktop_entry_value(${entry} Name[ru] title)
    desktop_entry_value(${entry} Comment summary_english)
    desktop_entry_value(${entry} Comment[ru] summary_russian)
    set(program ${name})
    c_string_literal_text("${title}" identity_name)
    c_string_literal_text("${summary_english}." identity_summary_english)
    c_string_literal_text("${summary_russian}." identity_summary_russian)
    set(identity_dir ${CMAKE_CURRENT_BINARY_DIR}/identity)
    configure_file(${plot_program_templates}/programidentity.h.in
        ${identity_dir}/${name}/programidentity.h @ONLY)
    target_include_directories(${name}_program PRIVATE ${identity_dir})
    # What the packages and the browser's pages call the program: its menu entry's Russian
    # name.
    set_property(GLOBAL PROPERTY PLOT_PROGRAM_TITLE_${name} "${title}")
    set_property(GLOBAL PROPERTY PLOT_PROGRAM_DIR_${name} ${CMAKE_CURRENT_SOURCE_DIR})

    if(NOT WIN32)
        set(data ${CMAKE_CURRENT_SOURCE_DIR}/data)
        install(FILES ${data}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
        install(FILES ${data}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
        # The type of the program's work file, for shared-mime-info, which builds the
        # desktop's database from this folder (in the package, through its dpkg trigger).
        install(FILES ${data}/${id}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
            RENAME ${id}.xml)
        install(FILES ${data}/${id}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
        install(DIRECTORY ${data}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
        # The manual pages, in English (installed as the default) and in Russian, compressed
        # as Debian compresses them.
        set(pages)
        foreach(language en ru)
            set(dir ${CMAKE_INSTALL_MANDIR}/man1)
            if(NOT language STREQUAL en)
                set(dir ${CMAKE_INSTALL_MANDIR}/${language}/man1)
            endif()
            file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/man/${language})
            set(page ${CMAKE_CURRENT_BINARY_DIR}/man/${language}/${name}.1.gz)
            add_gzipped(${CMAKE_CURRENT_SOURCE_DIR}/man/${language}/${name}.1 ${page})
            list(APPEND pages ${page})
            install(FILES ${page} DESTINATION ${dir})
        endforeach()
        add_custom_target(${name}_manual_pages ALL DEPENDS ${pages})
    endif()
endfunction()

# plot_program_title(NAME VARIABLE): the program's Russian name, as its menu entry gives it.
function(plot_program_title name variable)
    get_property(title GLOBAL PROPERTY PLOT_PROGRAM_TITLE_${name})
    set(${variable} "${title}" PARENT_SCOPE)
endfunction()

# plot_programs_registry(): the library plot_programs, which lists every program of
# PLOT_PROGRAMS for the tests and the benchmarks to run them by name (plotprograms.h).
function(plot_programs_registry)
    set(includes)
    set(declarations)
    set(entries)
    foreach(name ${PLOT_PROGRAMS})
        string(APPEND includes "#include \"${name}/program.h\"\n")
        string(APPEND entries "    &${name}::description(),\n")
    endforeach()
    set(dir ${PROJECT_BINARY_DIR}/plotprograms)
    configure_file(${plot_program_templates}/plotprograms.h.in ${dir}/plotprograms.h @ONLY)
    configure_file(${plot_program_templates}/plotprograms.cpp.in ${dir}/plotprograms.cpp @ONLY)
    add_library(plot_programs STATIC ${dir}/plotprograms.cpp ${dir}/plotprograms.h)
    target_include_directories(plot_programs PUBLIC ${dir})
    foreach(name ${PLOT_PROGRAMS})
        target_link_libraries(plot_programs PUBLIC ${name}_program)
    endforeach()
endfunction()
