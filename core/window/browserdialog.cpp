// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window/browserdialog.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

void openInBrowser(QDialog *dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Modal to the whole page, not window-modal as QDialog::open() makes a dialog. The
    // browser's Qt raises and activates the window that blocks a clicked window, and Qt 6.4
    // names the clicked window itself as the blocking one when a window-modal dialog blocks
    // it: the window was then raised and activated again from inside its own raising,
    // without end, until the page's stack overflowed and the dialog was left hidden under
    // the window. The page holds one window, so nothing else changes.
    dialog->setWindowModality(Qt::ApplicationModal);
    // A page has no window manager to give a new window the keyboard and to give it back when
    // the window closes: the dialog takes it once it is shown, and the window under it takes
    // it back when the dialog closes.
    QPointer<QWidget> under = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    QObject::connect(dialog, &QDialog::finished, dialog, [under] {
        if (under)
            under->activateWindow();
    });
    // A click on the window under the dialog activates that window, whose input is blocked,
    // and the keys typed next would be lost: the dialog takes the keyboard back, once the
    // activation has been handled, never from inside it.
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, dialog,
                     [dialog, under](QWindow *focus) {
                         if (!under || focus != under->windowHandle())
                             return;
                         QTimer::singleShot(0, dialog, [dialog, under] {
                             if (dialog->isVisible() && under &&
                                 QGuiApplication::focusWindow() == under->windowHandle())
                                 dialog->activateWindow();
                         });
                     });
    dialog->show();
    QTimer::singleShot(0, dialog, [dialog] { dialog->activateWindow(); });
}
