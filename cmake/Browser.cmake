# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The browser build (emscripten, scripts/web.sh): every program in one WebAssembly module,
# in one folder that any static web server serves, web/ in the build folder: the index page,
# each program's page (which names the program the module runs) with its web app manifest
# and icons, the module and its script, the service worker that keeps them for use without
# a network, the licences, and beside each file that compresses its .gz and .br.

# A browser has none of the system's fonts: the ones the windows ask for or fall back to are
# built into the module (with their licences in the folder), and so are Qt's Russian texts
# (cmake/EmbeddedAssets.cmake). The fonts keep only the characters that the programs' texts
# can write, and that the boxes take from a keyboard (pyftsubset, from Debian's fonttools):
# cmake/fontcharacters.py collects them from the string literals of the core's and the
# programs' sources, so that a sign a new text writes is kept without a word here.
include(EmbeddedAssets)
embedded_fonts(browser_fonts browser)
find_program(PYFTSUBSET pyftsubset REQUIRED)
find_program(PYTHON3_FOR_FONTS python3 HINTS /usr/bin REQUIRED)
# The .gz copies are made by pigz's zopfli mode (-11): a standard gzip stream some 5 % smaller
# than gzip -9 makes of the module, which is most of what a page's first visit downloads.
find_program(PIGZ pigz REQUIRED)
find_program(BROTLI brotli REQUIRED)

file(GLOB_RECURSE browser_text_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/core/*.cpp)
foreach(program ${PLOT_PROGRAMS})
    get_property(program_dir GLOBAL PROPERTY PLOT_PROGRAM_DIR_${program})
    file(GLOB program_sources CONFIGURE_DEPENDS ${program_dir}/*.cpp)
    list(APPEND browser_text_sources ${program_sources})
endforeach()
set(font_subset_dir ${PROJECT_BINARY_DIR}/fonts)
set(browser_font_characters ${font_subset_dir}/characters.txt)
add_custom_command(OUTPUT ${browser_font_characters}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${font_subset_dir}
    COMMAND ${PYTHON3_FOR_FONTS} ${CMAKE_CURRENT_LIST_DIR}/fontcharacters.py
        ${browser_font_characters} ${browser_text_sources}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/fontcharacters.py ${browser_text_sources}
    COMMENT "Collecting the characters the programs' texts write"
    VERBATIM)
# Qt's browser platform builds in DejaVu Sans, DejaVu Sans Mono and Bitstream Vera Sans
# whole (1 MB, a seventh of the module); the programs show Qt's own texts in DejaVu Sans
# alone (core/window/fonts_browser.cpp). So Qt's fonts are left out of the link, and Debian's
# DejaVu Sans, with the characters the others keep, takes their place under the name Qt
# loads it by.
set(qt_fonts Qt6::QWasmIntegrationPlugin_resources_1)
set(qt_font dejavu/DejaVuSans.ttf)
set(qt_font_package fonts-dejavu-core)
if(NOT TARGET ${qt_fonts})
    message(FATAL_ERROR "${qt_fonts}, Qt's fonts for the browser, is not among Qt's targets")
endif()
set_target_properties(${qt_fonts} PROPERTIES IMPORTED_OBJECTS_RELEASE "" IMPORTED_OBJECTS "")
# Qt Widgets builds in its styles' images (330 kB, gzip cannot make them smaller): the
# icons of file dialogs, tool bars, dock and MDI windows, and the macOS style's, none of
# which the programs' windows, warnings, menus or dialogs show (the browser draws the
# dialogs' title bars from Qt's own pixmaps). They are left out of the link.
foreach(images Qt6::Widgets_resources_1 Qt6::Widgets_resources_2)
    if(NOT TARGET ${images})
        message(FATAL_ERROR "${images}, Qt's style images, is not among Qt's targets")
    endif()
    set_target_properties(${images} PROPERTIES IMPORTED_OBJECTS_RELEASE "" IMPORTED_OBJECTS "")
endforeach()
set(font_subsets)
foreach(font ${browser_fonts} ${qt_font})
    get_filename_component(name ${font} NAME)
    add_custom_command(OUTPUT ${font_subset_dir}/${name}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${font_subset_dir}
        COMMAND ${PYFTSUBSET} /usr/share/fonts/truetype/${font}
            --unicodes-file=${browser_font_characters} --layout-features=*
            --output-file=${font_subset_dir}/${name}
        DEPENDS /usr/share/fonts/truetype/${font} ${browser_font_characters}
        COMMENT "Keeping the characters the programs show of ${name}"
        VERBATIM)
    list(APPEND font_subsets ${font_subset_dir}/${name})
endforeach()

# The module: its main() runs the program that the page names.
set(module calculusplots)
qt_add_executable(${module} ${CMAKE_CURRENT_LIST_DIR}/browser_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/browser_qtimages.cpp)
target_link_libraries(${module} PRIVATE plot_programs)
embed_assets(${module} browser ${font_subset_dir})
get_filename_component(name ${qt_font} NAME)
set_source_files_properties(${font_subset_dir}/${name} PROPERTIES QT_RESOURCE_ALIAS ${name})
qt_add_resources(${module} wasmfonts PREFIX /fonts FILES ${font_subset_dir}/${name})
# The programs' window icons go into the module; the page's icons, for the browser's tab and
# an installed app, into the folder as icons/NAME.svg and icons/NAME-SIZE.png.
set(web_icons)
set(copy_icons)
foreach(program ${PLOT_PROGRAMS})
    get_property(program_dir GLOBAL PROPERTY PLOT_PROGRAM_DIR_${program})
    set(id org.calculusplots.${program})
    embed_window_icon(${module} ${id} ${program_dir}/data/icons ${program})
    set(icon ${program_dir}/data/${id}.svg)
    list(APPEND web_icons ${icon})
    list(APPEND copy_icons COMMAND ${CMAKE_COMMAND} -E copy ${icon} icons/${program}.svg)
    foreach(size 64 128 256)
        set(icon ${program_dir}/data/icons/${size}x${size}/apps/${id}.png)
        list(APPEND web_icons ${icon})
        list(APPEND copy_icons
            COMMAND ${CMAKE_COMMAND} -E copy ${icon} icons/${program}-${size}.png)
    endforeach()
endforeach()
# Modal warnings and dialogs open without a nested event loop in the browser
# (core/window/browserdialog.cpp), so the module needs no Asyncify. The runtime ends with
# main(), so that the page learns when ВЫХОД ended the program. Built for the smallest size.
target_link_options(${module} PRIVATE "SHELL:-s EXIT_RUNTIME=1" -Oz)
# A second pass of binaryen's optimiser for size over what emcc wrote takes 17 kB more off
# the gzipped module, in a few seconds; it may use bulk memory operations, which browsers
# have had since 2021 (Chromium 75, Firefox 79, Safari 15).
find_program(WASM_OPT wasm-opt REQUIRED)
add_custom_command(TARGET ${module} POST_BUILD
    COMMAND ${WASM_OPT} -Oz --enable-mutable-globals --enable-sign-ext
        --enable-bulk-memory --enable-nontrapping-float-to-int
        $<TARGET_FILE_DIR:${module}>/${module}.wasm -o $<TARGET_FILE_DIR:${module}>/${module}.wasm
    COMMENT "Optimising the module for size once more"
    VERBATIM)

# What the folder is published with (web/publish.cmake): the programs, their names and the
# compressors. The browser tests publish a folder of their own with it.
set(web_dir ${PROJECT_BINARY_DIR}/web)
set(web_source ${PROJECT_SOURCE_DIR}/web)
set(publish_script ${PROJECT_BINARY_DIR}/publish-web.cmake)
set(publish_settings "# Written by cmake/Browser.cmake: cmake -D folder=DIR -P ${publish_script}\n")
string(APPEND publish_settings "set(web_source \"${web_source}\")\nset(module ${module})\n")
string(APPEND publish_settings "set(programs ${PLOT_PROGRAMS})\n")
string(APPEND publish_settings "set(gzip \"${PIGZ}\")\nset(brotli \"${BROTLI}\")\n")
# Each program's line on the index: its Russian name and the summary in its folder's
# data/web-summary.html.
set(program_items)
foreach(program ${PLOT_PROGRAMS})
    plot_program_title(${program} title)
    string(APPEND publish_settings "set(title_${program} \"${title}\")\n")
    get_property(program_dir GLOBAL PROPERTY PLOT_PROGRAM_DIR_${program})
    file(READ ${program_dir}/data/web-summary.html summary)
    string(STRIP "${summary}" summary)
    string(APPEND program_items "<li><a href=\"${program}.html\">${title}</a> — ${summary}</li>\n")
endforeach()
string(APPEND publish_settings "include(\"${web_source}/publish.cmake\")\n")
file(CONFIGURE OUTPUT ${publish_script} CONTENT "${publish_settings}" @ONLY)
configure_file(${web_source}/index.html ${PROJECT_BINARY_DIR}/index.html @ONLY)

# The folder: the module, the index, the licence of the programs and those of the fonts,
# the icons, then the pages, manifests and service worker that name this version.
file(MAKE_DIRECTORY ${web_dir}/icons)
set(web_pages)
foreach(program ${PLOT_PROGRAMS})
    list(APPEND web_pages ${web_dir}/${program}.html)
endforeach()
add_custom_command(OUTPUT ${web_pages} ${web_dir}/sw.js ${web_dir}/index.html
    COMMAND ${CMAKE_COMMAND} -E make_directory ${web_dir}/icons
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:${module}>/${module}.js
        $<TARGET_FILE_DIR:${module}>/${module}.wasm ${PROJECT_BINARY_DIR}/index.html
        ${PROJECT_SOURCE_DIR}/LICENSE ${web_dir}
    ${copy_icons}
    COMMAND ${CMAKE_COMMAND} -D output=${web_dir}/fonts.txt -D "fonts=${browser_fonts};${qt_font}"
        -D "packages=${embedded_font_packages};${qt_font_package}"
        -D "characters=${browser_font_characters}"
        -P ${web_source}/fontlicences.cmake
    COMMAND ${CMAKE_COMMAND} -D folder=${web_dir} -P ${publish_script}
    DEPENDS ${module} ${PROJECT_BINARY_DIR}/index.html ${PROJECT_SOURCE_DIR}/LICENSE
        ${web_icons} ${browser_font_characters} ${web_source}/fontlicences.cmake
        ${web_source}/publish.cmake
        ${web_source}/program.html ${web_source}/program.webmanifest ${web_source}/sw.js
        ${publish_script}
    WORKING_DIRECTORY ${web_dir}
    COMMENT "Publishing the browser's page folder"
    VERBATIM)
add_custom_target(web ALL DEPENDS ${web_pages} ${web_dir}/sw.js)
