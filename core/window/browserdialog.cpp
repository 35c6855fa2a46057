// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window/browserdialog.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

void openInBrowser(QDialog *dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // A page has no window manager to give a new window the keyboard and to give it back when
    // the window closes: the dialog takes it once it is shown, and the window under it takes
    // it back when the dialog closes. Opened without a nested loop, the dialog keeps it while
    // the window under it is clicked, as its input is blocked.
    QPointer<QWidget> under = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    QObject::connect(dialog, &QDialog::finished, dialog, [under] {
        if (under)
            under->activateWindow();
    });
    dialog->open();
    QTimer::singleShot(0, dialog, [dialog] { dialog->activateWindow(); });
}
