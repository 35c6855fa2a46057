// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/window/messagebox.h"

#include <QMessageBox>
#include <QPushButton>
#ifdef Q_OS_WASM
#include "core/window/browserdialog.h"

#include <QTimer>
#endif

void showWarning(QWidget *parent, const QString &title, const QString &text)
{
#ifdef Q_OS_WASM
    // A browser runs no nested event loop: the warning stays open, modal, while the caller
    // goes on, and deletes itself when it closes.
    auto *box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
    openInBrowser(box);
#else
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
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
#ifdef Q_OS_WASM
    // Without a nested loop the answer comes through the box's signal; the box opens once the
    // menu that asked for it has closed, as the browser's save question does.
    QTimer::singleShot(0, parent, [parent, title, text, onYes] {
        auto *box = new QMessageBox(QMessageBox::Question, title, text,
                                    QMessageBox::Yes | QMessageBox::No, parent);
        box->setTextFormat(Qt::PlainText);
        box->button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
        box->button(QMessageBox::No)->setText(QStringLiteral("Нет"));
        box->setDefaultButton(QMessageBox::No);
        QObject::connect(box, &QMessageBox::finished, box, [onYes](int answer) {
            if (answer == QMessageBox::Yes)
                onYes();
        });
        openInBrowser(box);
    });
#else
    if (askQuestion(parent, title, text))
        onYes();
#endif
}
