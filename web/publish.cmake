# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Publishes the page folder for one version: cmake -D folder=DIR -P publish-web.cmake, which
# the build writes (cmake/Browser.cmake) with web_source, module, programs, title_NAME, gzip
# and brotli set. The folder already holds the module (MODULE.js, MODULE.wasm), index.html,
# LICENSE, fonts.txt and icons/. This writes each program's page and manifest and the
# service worker, all naming the version, and beside each file that compresses its .gz
# and .br.
#
# The version is a hash of everything the folder ships and of the templates: the pages ask
# for the module as MODULE.wasm?v=VERSION, so a browser never takes one version's module for
# another's, and the service worker keeps one version at a time.
if(NOT folder OR NOT IS_DIRECTORY "${folder}")
    message(FATAL_ERROR "publish: no folder given (-D folder=DIR)")
endif()

file(GLOB icons RELATIVE ${folder} ${folder}/icons/*.png ${folder}/icons/*.svg)
list(SORT icons)
set(shipped ${module}.js ${module}.wasm index.html LICENSE fonts.txt ${icons})
set(hashes)
foreach(file ${shipped})
    file(SHA256 ${folder}/${file} hash)
    string(APPEND hashes "${hash} ${file}\n")
endforeach()
foreach(template program.html program.webmanifest sw.js)
    file(SHA256 ${web_source}/${template} hash)
    string(APPEND hashes "${hash} ${template}\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 version)
file(SIZE ${folder}/${module}.wasm module_size)

set(cached "./" index.html "${module}.js?v=${version}" "${module}.wasm?v=${version}" LICENSE
    fonts.txt ${icons})
foreach(program ${programs})
    set(title "${title_${program}}")
    configure_file(${web_source}/program.html ${folder}/${program}.html @ONLY)
    configure_file(${web_source}/program.webmanifest ${folder}/${program}.webmanifest @ONLY)
    list(APPEND cached ${program}.html ${program}.webmanifest)
endforeach()
set(files)
foreach(file ${cached})
    string(APPEND files "\n    \"${file}\",")
endforeach()
configure_file(${web_source}/sw.js ${folder}/sw.js @ONLY)

# Compressed copies for a server that sends them in place of the file (nginx's gzip_static,
# Apache's MultiViews): gzip for every browser, made by pigz's zopfli mode, and brotli for
# those that take it.
set(compressible ${shipped} sw.js)
foreach(program ${programs})
    list(APPEND compressible ${program}.html ${program}.webmanifest)
endforeach()
list(FILTER compressible EXCLUDE REGEX "\\.png$")
foreach(name ${compressible})
    set(file ${folder}/${name})
    execute_process(COMMAND ${gzip} -11 -n -c ${file} OUTPUT_FILE ${file}.gz
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "publish: gzip failed on ${file}")
    endif()
    execute_process(COMMAND ${brotli} -f -q 11 -w 24 -o ${file}.br ${file} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "publish: brotli failed on ${file}")
    endif()
endforeach()
