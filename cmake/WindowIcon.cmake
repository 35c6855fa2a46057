# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds a program's window icon into it, in the sizes up to 64 pixels: the window has its
# icon wherever the program runs from, and the installed theme holds the larger sizes.
# ICONS is the folder that holds SIZExSIZE/apps/ID.png. PROGRAM is the target that the icon
# goes into; RESOURCE, if given, names its resource, which is otherwise named for PROGRAM (a
# target that holds the icons of several programs gives each its own).
function(embed_window_icon program id icons_dir)
    set(resource ${program})
    if(ARGC GREATER 3)
        set(resource ${ARGV3})
    endif()
    set(icons)
    foreach(size 16 22 24 32 48 64)
        set(png ${icons_dir}/${size}x${size}/apps/${id}.png)
        list(APPEND icons ${png})
        set_source_files_properties(${png} PROPERTIES QT_RESOURCE_ALIAS ${id}/${size}.png)
    endforeach()
    qt_add_resources(${program} ${resource}_icon PREFIX /icons FILES ${icons})
    # Explorer shows the program's own icon, from its resources (cmake/Windows.cmake).
    if(WIN32)
        embed_explorer_icon(${program} ${id} ${icons_dir})
    endif()
endfunction()
