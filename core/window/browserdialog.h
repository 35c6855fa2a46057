// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QDialog;

/// Opens a modal dialog in a browser page without waiting for it: the browser's Qt runs no
/// nested event loop, so the dialog answers through its signals and is deleted when it
/// closes. Modal to the whole page, it takes the keyboard when it opens and keeps it whatever
/// is clicked outside it; when it closes the window under it takes the keyboard back.
void openInBrowser(QDialog *dialog);
