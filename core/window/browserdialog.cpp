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
    // A page has no window manager to give a new window the keyboard and to give it back when
    // the window closes. A click on the window under a modal dialog makes that window the
    // active one, though its input stays blocked: Enter would then reach neither. So the
    // dialog takes the keyboard when it opens and again whenever another window took it.
    const auto takeKeyboard = [dialog] {
        if (dialog->isVisible())
            dialog->activateWindow();
    };
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, dialog,
                     [dialog, takeKeyboard](QWindow *focused) {
                         if (focused != dialog->windowHandle())
                             QTimer::singleShot(0, dialog, takeKeyboard);
                     });
    QPointer<QWidget> under = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    QObject::connect(dialog, &QDialog::finished, dialog, [under] {
        if (under)
            under->activateWindow();
    });
    dialog->open();
    QTimer::singleShot(0, dialog, takeKeyboard);
}
