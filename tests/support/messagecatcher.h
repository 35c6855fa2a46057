// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

/// Closes every message box that opens while it lives, as a user would, and keeps what
/// each one said.
class MessageCatcher : public QObject {
public:
    explicit MessageCatcher(int intervalMs = 5)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            titles << box->windowTitle();
            texts << box->text();
            icons << box->icon();
            box->done(QMessageBox::Ok);
        });
        m_timer.start(intervalMs);
    }

    QStringList titles;
    QStringList texts;
    QList<QMessageBox::Icon> icons;

private:
    QTimer m_timer;
};
