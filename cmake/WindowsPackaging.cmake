# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Both programs for 64-bit Windows, as a zip and as an installer: cpack in the build folder;
# scripts/windows.sh makes both. They hold the programs, the licence, a short read-me in
# Russian and English, and the licences of the fonts built into the programs.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_SOURCE_DIR}/data/windows/README.txt DESTINATION .)
foreach(package ${embedded_font_packages})
    install(FILES /usr/share/doc/${package}/copyright DESTINATION fonts
        RENAME "${${package}_licence}.txt")
endforeach()

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME calculusplots)
set(CPACK_PACKAGE_VENDOR "The calculusplots developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Plot parabolas and compute areas: areaplot and crossplot")
set(CPACK_PACKAGE_INSTALL_DIRECTORY calculusplots)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY calculusplots)
set(CPACK_PACKAGE_FILE_NAME calculusplots-${PROJECT_VERSION}-windows-x64)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# The installer's own name ends in "-setup" (cmake/WindowsPackageNames.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/WindowsPackageNames.cmake)

# A 64-bit installer, into the 64-bit Program Files, that removes an earlier install first,
# with the Russian names in the Start menu and an uninstaller there and in the Settings'
# list of programs.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME calculusplots)
set(CPACK_NSIS_DISPLAY_NAME "calculusplots ${PROJECT_VERSION}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The installer wears the first program's icon; the Start menu has an entry for each.
list(GET PLOT_PROGRAMS 0 first_program)
set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/${first_program}/${first_program}.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_BINARY_DIR}/${first_program}/${first_program}.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\${first_program}.exe")
set(CPACK_PACKAGE_EXECUTABLES)
foreach(program ${PLOT_PROGRAMS})
    plot_program_title(${program} title)
    list(APPEND CPACK_PACKAGE_EXECUTABLES ${program} "${title}")
endforeach()
set(CPACK_NSIS_MENU_LINKS "README.txt" "Прочти меня (Read me)")
set(CPACK_NSIS_CREATE_ICONS_EXTRA "")

# Each program's work file (NAME.areaplot, ...) opens with its program from Explorer: the
# installer associates the extension, the uninstaller takes the association away again
# (data/windows/workfiles.nsh). The macros that do it for every program are written into
# the build folder and included at the top of the installer's script.
set(associate "")
set(dissociate "")
foreach(program ${PLOT_PROGRAMS})
    plot_program_title(${program} title)
    string(APPEND associate
        "    !insertmacro CalculusplotsAssociate ${program} \"Работа «${title}»\"\n")
    string(APPEND dissociate "    !insertmacro CalculusplotsDissociate ${program}\n")
endforeach()
set(workfiles ${PROJECT_BINARY_DIR}/workfiles.nsh)
file(CONFIGURE OUTPUT ${workfiles} CONTENT [=[
!include /CHARSET=UTF8 "@PROJECT_SOURCE_DIR@/data/windows/workfiles.nsh"
!macro CalculusplotsAssociateAll
@associate@    !insertmacro CalculusplotsAssociationsChanged
!macroend
!macro CalculusplotsDissociateAll
@dissociate@    !insertmacro CalculusplotsAssociationsChanged
!macroend
]=] @ONLY)
string(APPEND CPACK_NSIS_DEFINES "\n!include /CHARSET=UTF8 \\\"${workfiles}\\\"")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!insertmacro CalculusplotsAssociateAll")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "!insertmacro CalculusplotsDissociateAll")
include(CPack)
