# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Lists the fonts that the browser build embeds, with the copyright files of the Debian
# packages they come from: cmake -D output=FILE -D fonts=LIST -D packages=LIST
# -D characters=LIST -P fontlicences.cmake. The fonts are embedded with only the
# characters of LIST, pyftsubset's list of Unicode codes and ranges, one a line, each with
# a comment after '#' (cmake/fontcharacters.py writes it).
set(text "The programs in this folder embed these font files from Debian 12 (under\n")
string(APPEND text "/usr/share/fonts/truetype/ there); their copyright and licences follow.\n\n")
foreach(font ${fonts})
    string(APPEND text "    ${font}\n")
endforeach()
if(characters)
    file(STRINGS ${characters} lines ENCODING UTF-8)
    set(ranges)
    foreach(line ${lines})
        string(REGEX REPLACE "#.*" "" line "${line}")
        string(STRIP "${line}" line)
        if(line)
            list(APPEND ranges ${line})
        endif()
    endforeach()
    string(REPLACE ";" " " characters "${ranges}")
    string(APPEND text "\nEach keeps only the characters that the programs show or read, made with\n")
    string(APPEND text "fonttools' pyftsubset: ${characters}\n")
endif()
foreach(package ${packages})
    file(READ /usr/share/doc/${package}/copyright copyright)
    string(APPEND text "\n======== Debian package ${package}: /usr/share/doc/${package}/copyright\n\n")
    string(APPEND text "${copyright}")
endforeach()
file(WRITE ${output} "${text}")
