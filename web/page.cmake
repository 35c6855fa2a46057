# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes one program's page from web/program.html: cmake -D program=NAME -D title=TITLE
# -D template=FILE -D output=FILE -P page.cmake. The title is the program's Russian name, as
# in its menu entry.
configure_file(${template} ${output} @ONLY)
