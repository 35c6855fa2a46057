# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A Debian package of both programs: cpack -G DEB in the build folder; scripts/package.sh
# makes one from a build of the programs alone. Include it after the programs' folders, so
# that the strip step below runs after they are installed.

# A stripped install (cpack, cmake --install --strip) leaves out the compiler's notes in
# .comment as well, as Debian's packaging tools do.
install(CODE "set(objcopy \"${CMAKE_OBJCOPY}\")
set(bindir \"${CMAKE_INSTALL_BINDIR}\")
set(programs \"${PLOT_PROGRAMS}\")")
install(CODE [[
if(CMAKE_INSTALL_DO_STRIP)
    foreach(program ${programs})
        execute_process(COMMAND ${objcopy} --remove-section=.comment
            $ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${bindir}/${program} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()
]])

# The libraries the programs link are found by dpkg-shlibdeps; what they load at run time is
# named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME calculusplots)
set(CPACK_PACKAGE_VENDOR "The calculusplots developers")
set(CPACK_PACKAGE_CONTACT "The calculusplots developers <calculusplots@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Plot parabolas and compute areas: areaplot and crossplot")
set(CPACK_PACKAGE_DESCRIPTION "Two small programs for learning and teaching calculus,
each one window with a Russian interface. areaplot plots a parabola and
computes its definite integral between two bounds; crossplot plots a
parabola and a line, marks where they meet and computes the area enclosed
between them.")
# Debian's i386 port runs on processors without SSE2, which these programs need there.
if(TARGET_X86_32)
    string(APPEND CPACK_PACKAGE_DESCRIPTION "
On 32-bit x86 the programs need a processor with SSE2 (a Pentium 4,
Athlon 64 or later); on one without, they say so and exit.")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-crosextra-carlito, fonts-liberation2, fonts-paratype, fonts-dejavu-core")
# Qt's own Russian texts, and the platform plugin for Wayland sessions.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
# A cross build's package is for the architecture it was built for, and dpkg-shlibdeps
# looks for the libraries of that architecture (cmake/DebianBuildFlags.cmake).
if(DEBIAN_HOST_ARCHITECTURE)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${DEBIAN_HOST_ARCHITECTURE})
    set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackHostArchitecture.cmake)
    file(WRITE ${CPACK_PROJECT_CONFIG_FILE}
        "set(ENV{DEB_HOST_ARCH} \"${DEBIAN_HOST_ARCHITECTURE}\")\n")
endif()
include(CPack)
