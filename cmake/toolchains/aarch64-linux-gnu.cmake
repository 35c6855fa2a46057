# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds for Debian arm64 on another Debian machine with its multiarch cross compiler
# (crossbuild-essential-arm64) and the :arm64 Qt development packages, Qt's own tools
# (moc, rcc, uic) coming from the build machine's qt6-base-dev-tools. The tests run under
# qemu-user (qemu-user-static); the test scripts that start the programs themselves need
# qemu's binfmt handler for arm64 to be registered.
#   cmake --preset arm64    (CMakePresets.json: into build-arm64/ with this file)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)

# Libraries and headers in the target's multiarch folders, programs from the build machine.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

# Qt's build tools and their CMake files, for the build machine.
set(QT_HOST_PATH /usr)
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
    OUTPUT_VARIABLE build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${build_multiarch}/cmake)
