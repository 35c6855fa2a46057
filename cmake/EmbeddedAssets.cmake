# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What Debian's packages give the programs on Linux and the Windows and browser builds
# build into them instead (cmake/Windows.cmake, cmake/Browser.cmake): the fonts that stand
# in for a family the machine lacks, as fontconfig would on Debian, and Qt's own Russian
# texts (the text boxes' context menus), from Debian's qt6-translations-l10n.
include_guard(GLOBAL)

# The fonts by Debian package: the name its licence goes by beside the Windows programs,
# and its font files under /usr/share/fonts/truetype/. The Windows build leaves out
# Liberation Sans Italic, which only the browser build has embedded.
set(embedded_font_packages fonts-crosextra-carlito fonts-liberation2 fonts-paratype)
set(fonts-crosextra-carlito_licence Carlito)
set(fonts-crosextra-carlito_files
    crosextra/Carlito-Bold.ttf
    crosextra/Carlito-BoldItalic.ttf)
set(fonts-liberation2_licence Liberation)
set(fonts-liberation2_files
    liberation2/LiberationSans-Regular.ttf
    liberation2/LiberationSans-Bold.ttf
    liberation2/LiberationSans-Italic.ttf)
set(fonts-paratype_licence "PT Serif")
set(fonts-paratype_files
    paratype/PTF75F.ttf
    paratype/PTF76F.ttf)
set(embedded_fonts_not_on_windows liberation2/LiberationSans-Italic.ttf)

# Qt's Russian texts.
set(embedded_translation /usr/share/qt6/translations/qtbase_ru.qm)
set(embedded_translation_package qt6-translations-l10n)

# embedded_fonts(VARIABLE PLATFORM): the font files that PLATFORM (windows or browser)
# builds in, under /usr/share/fonts/truetype/, in the order of the list above.
function(embedded_fonts variable platform)
    set(fonts)
    foreach(package ${embedded_font_packages})
        foreach(font ${${package}_files})
            if(NOT (platform STREQUAL windows AND font IN_LIST embedded_fonts_not_on_windows))
                list(APPEND fonts ${font})
            endif()
        endforeach()
    endforeach()
    set(${variable} ${fonts} PARENT_SCOPE)
endfunction()

# embed_assets(TARGET PLATFORM [FOLDER]): builds into TARGET Qt's Russian texts under
# :/translations and PLATFORM's fonts under :/fonts, each by its own file name
# (core/window/fonts_*.cpp and core/startup/application.cpp read them there). The fonts are
# Debian's files, or those of the same names in FOLDER that the build makes from them.
function(embed_assets target platform)
    if(NOT EXISTS ${embedded_translation})
        message(FATAL_ERROR "${embedded_translation} is missing: apt-get install "
            "${embedded_translation_package}")
    endif()
    set_source_files_properties(${embedded_translation} PROPERTIES QT_RESOURCE_ALIAS qtbase_ru.qm)
    qt_add_resources(${target} ${target}_embedded_translations PREFIX /translations
        FILES ${embedded_translation})
    embedded_fonts(fonts ${platform})
    set(files)
    foreach(font ${fonts})
        set(file /usr/share/fonts/truetype/${font})
        if(NOT EXISTS ${file})
            message(FATAL_ERROR "${file} is missing: apt-get install ${embedded_font_packages}")
        endif()
        get_filename_component(name ${font} NAME)
        if(ARGC GREATER 2)
            set(file ${ARGV2}/${name})
        endif()
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
        list(APPEND files ${file})
    endforeach()
    qt_add_resources(${target} ${target}_embedded_fonts PREFIX /fonts FILES ${files})
endfunction()
