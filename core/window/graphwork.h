// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/export/page.h"

#include <QProgressDialog>

#include <cstddef>

/// While the graphs are drawn for a file or a printer: the busy cursor at once, and, when that
/// takes more than half a second, a dialog that shows how far it is and, where stopping
/// leaves nothing behind, can stop it.
class GraphWork {
public:
    GraphWork(QWidget *window, std::size_t graphs, bool stoppable);
    ~GraphWork();
    GraphWork(const GraphWork &) = delete;
    GraphWork &operator=(const GraphWork &) = delete;

    /// Shows how many graphs are drawn; false once the user stopped the work.
    graphexport::Progress progress();

private:
    QProgressDialog m_dialog;
};
