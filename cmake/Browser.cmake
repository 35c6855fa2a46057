# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The browser build (emscripten, scripts/web.sh): both programs as WebAssembly in one folder
# that any static web server serves, web/ in the build folder, with the index page, each
# program's page, script and module, and the licences.

# A browser has none of the system's fonts: the ones the windows ask for or fall back to are
# built into the programs (with their licences in the folder), and so are Qt's Russian texts.
set(browser_fonts
    crosextra/Carlito-Bold.ttf
    crosextra/Carlito-BoldItalic.ttf
    liberation2/LiberationSans-Regular.ttf
    liberation2/LiberationSans-Bold.ttf
    liberation2/LiberationSans-Italic.ttf
    paratype/PTF75F.ttf
    paratype/PTF76F.ttf
)
set(browser_font_packages fonts-crosextra-carlito fonts-liberation2 fonts-paratype)
set(browser_font_files)
foreach(font ${browser_fonts})
    set(file /usr/share/fonts/truetype/${font})
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "${file} is missing: the browser build embeds it "
            "(apt-get install ${browser_font_packages})")
    endif()
    get_filename_component(name ${font} NAME)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
    list(APPEND browser_font_files ${file})
endforeach()
set(qt_russian /usr/share/qt6/translations/qtbase_ru.qm)
if(NOT EXISTS ${qt_russian})
    message(FATAL_ERROR "${qt_russian} is missing: apt-get install qt6-translations-l10n")
endif()
set_source_files_properties(${qt_russian} PROPERTIES QT_RESOURCE_ALIAS qtbase_ru.qm)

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
    qt_add_resources(${program} ${program}_browser_fonts PREFIX /browser/fonts
        FILES ${browser_font_files})
    qt_add_resources(${program} ${program}_browser_translations PREFIX /browser/translations
        FILES ${qt_russian})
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
        -D "packages=${browser_font_packages}" -P ${web_source}/fontlicences.cmake
    DEPENDS ${PROJECT_BINARY_DIR}/index.html ${PROJECT_SOURCE_DIR}/LICENSE
        ${web_source}/fontlicences.cmake
    VERBATIM)
list(APPEND web_files ${web_dir}/index.html)
add_custom_target(web ALL DEPENDS ${web_files})
