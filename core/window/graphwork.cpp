// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window/graphwork.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <climits>

GraphWork::GraphWork(QWidget *window, std::size_t graphs, bool stoppable)
    : m_dialog(QStringLiteral("Рисуются построенные графики…"),
               stoppable ? QStringLiteral("Отменить") : QString(), 0,
               int(std::min<std::size_t>(graphs, INT_MAX)), window)
{
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // What the closed file or print dialog covered is painted again first.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_dialog.setObjectName(QStringLiteral("graphProgressDialog"));
    // Modal to the whole program, which has one window: in a browser a window-modal dialog
    // makes a click on the window under it raise that window again and again
    // (openInBrowser()).
    m_dialog.setWindowModality(Qt::ApplicationModal);
    m_dialog.setMinimumDuration(500);
    m_dialog.setAutoReset(false);
    if (!stoppable)
        m_dialog.setCancelButton(nullptr);
    m_dialog.setValue(0);
}

GraphWork::~GraphWork()
{
    QGuiApplication::restoreOverrideCursor();
}

graphexport::Progress GraphWork::progress()
{
    return [this](std::size_t done, std::size_t) {
        // On a modal dialog setValue also handles events, so a press on the button reaches the
        // check below.
        m_dialog.setValue(int(std::min<std::size_t>(done, INT_MAX)));
        return !m_dialog.wasCanceled();
    };
}
