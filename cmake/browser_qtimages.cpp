// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt Widgets registers its styles' images at start-up by this resource's name. The module
// leaves those images out (cmake/Browser.cmake), so there is nothing to register.

int qInitResources_qstyle();

int qInitResources_qstyle()
{
    return 1;
}
