// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window/messagebox.h"

#include <QMessageBox>
#include <QPushButton>
#ifdef Q_OS_WASM
#include <QTimer>
#endif

void showWarning(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
#ifdef Q_OS_WASM
    // A page has no window manager to give a new window the keyboard, and to give it back
    // when the window closes: the warning takes it itself, so that Enter closes it, and
    // the window under it takes it back.
    QTimer::singleShot(0, &box, [&box] { box.activateWindow(); });
    box.exec();
    if (parent)
        parent->window()->activateWindow();
#else
    box.exec();
#endif
}

bool askQuestion(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void askYesNo(QWidget *parent, const QString &title, const QString &text,
              const std::function<void()> &onYes)
{
    if (askQuestion(parent, title, text))
        onYes();
}
