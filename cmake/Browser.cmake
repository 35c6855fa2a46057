# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The browser build (emscripten, scripts/web.sh): both programs as WebAssembly in one folder
# that any static web server serves, web/ in the build folder, with the index page, each
# program's page, script and module, and the licences.

# A browser has none of the system's fonts: the ones the windows ask for or fall back to are
# built into the programs (with their licences in the folder), and so are Qt's Russian texts
# (cmake/EmbeddedAssets.cmake).
include(EmbeddedAssets)
embedded_fonts(browser_fonts browser)

set(web_dir ${PROJECT_BINARY_DIR}/web)
set(web_source ${PROJECT_SOURCE_DIR}/web)
set(web_files)

# Each program's page, and its line on the index: its Russian name and the summary in its
# folder's data/web-summary.html.
set(program_items)
foreach(program ${PLOT_PROGRAMS})
    plot_program_title(${program} title)
    get_property(program_dir GLOBAL PROPERTY PLOT_PROGRAM_DIR_${program})
    file(READ ${program_dir}/data/web-summary.html summary)
    string(STRIP "${summary}" summary)
    string(APPEND program_items "<li><a href=\"${program}.html\">${title}</a> — ${summary}</li>\n")
    embed_assets(${program} browser)
    # Modal warnings wait in a nested event loop, which a browser allows only through
    # ASYNCIFY (without it Qt says "exec() is not supported" and input stops). The runtime
    # ends with main(), so that the page learns when ВЫХОД ended the program.
    target_link_options(${program} PRIVATE "SHELL:-s ASYNCIFY" "SHELL:-s EXIT_RUNTIME=1")
    # The module is built the size-optimised way; its debugging names are left out.
    target_link_options(${program} PRIVATE -Os)

    set(page ${web_dir}/${program}.html)
    add_custom_command(OUTPUT ${page} ${web_dir}/${program}.js ${web_dir}/${program}.wasm
        COMMAND ${CMAKE_COMMAND} -E make_directory ${web_dir}
        COMMAND ${CMAKE_COMMAND} -D program=${program} -D title=${title}
            -D template=${web_source}/program.html
            -D output=${page} -P ${web_source}/page.cmake
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:${program}>/${program}.js
            $<TARGET_FILE_DIR:${program}>/${program}.wasm ${web_dir}
        DEPENDS ${program} ${web_source}/program.html ${web_source}/page.cmake
        VERBATIM)
    list(APPEND web_files ${page})
endforeach()

# The index, the licence of the programs and those of the fonts.
configure_file(${web_source}/index.html ${PROJECT_BINARY_DIR}/index.html @ONLY)
add_custom_command(OUTPUT ${web_dir}/index.html ${web_dir}/LICENSE ${web_dir}/fonts.txt
    COMMAND ${CMAKE_COMMAND} -E make_directory ${web_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/index.html
        ${PROJECT_SOURCE_DIR}/LICENSE ${web_dir}
    COMMAND ${CMAKE_COMMAND} -D output=${web_dir}/fonts.txt -D "fonts=${browser_fonts}"
        -D "packages=${embedded_font_packages}" -P ${web_source}/fontlicences.cmake
    DEPENDS ${PROJECT_BINARY_DIR}/index.html ${PROJECT_SOURCE_DIR}/LICENSE
        ${web_source}/fontlicences.cmake
    VERBATIM)
list(APPEND web_files ${web_dir}/index.html)
add_custom_target(web ALL DEPENDS ${web_files})
