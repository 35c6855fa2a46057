# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's build flags, hardening included (stack protector, _FORTIFY_SOURCE, relro and
# bind-now), as dpkg-buildflags gives them; CXXFLAGS, CPPFLAGS and LDFLAGS in the
# environment and DEB_*_APPEND still add to them. They come before the build type's own
# flags, so -O and -g stay the build type's. Not for Debug, where _FORTIFY_SOURCE would
# warn without optimisation, nor for the sanitized build, nor for Windows, whose linker
# knows none of the hardening options.
if(WIN32)
    return()
endif()
# A cross build takes the flags of the Debian architecture its compiler targets, and
# its package is made for that architecture (cmake/Packaging.cmake).
find_program(DPKG_ARCHITECTURE dpkg-architecture)
if(CMAKE_CROSSCOMPILING AND DPKG_ARCHITECTURE)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine
        OUTPUT_VARIABLE target_type OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${DPKG_ARCHITECTURE} -t ${target_type} -qDEB_HOST_ARCH
        OUTPUT_VARIABLE DEBIAN_HOST_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
    set(ENV{DEB_HOST_ARCH} ${DEBIAN_HOST_ARCHITECTURE})
endif()
if(NOT DEBIAN_BUILD_FLAGS OR SANITIZE OR CMAKE_BUILD_TYPE STREQUAL Debug)
    return()
endif()
find_package(DpkgBuildflags)
set_package_properties(DpkgBuildflags PROPERTIES TYPE ${OPTIONAL_PART}
    DESCRIPTION "dpkg-buildflags (dpkg-dev): ${installs_it}"
    PURPOSE "the programs built with Debian's hardening flags")
if(DpkgBuildflags_FOUND)
    if(NOT DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
        set(ENV{DEB_BUILD_MAINT_OPTIONS} hardening=+all)
    endif()
    foreach(kind CXXFLAGS CPPFLAGS LDFLAGS)
        execute_process(COMMAND ${DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE debian_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    set(CMAKE_CXX_FLAGS "${debian_CPPFLAGS} ${debian_CXXFLAGS} ${CMAKE_CXX_FLAGS}")
    set(CMAKE_EXE_LINKER_FLAGS "${debian_LDFLAGS} ${CMAKE_EXE_LINKER_FLAGS}")
endif()
