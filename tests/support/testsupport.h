// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

/// Closes any modal dialog that is still open a while after it appeared, as no
/// MessageCatcher took it, and fails the running test with what the dialog said. Without
/// this, an unexpected warning box would wait for a user until the test is killed.
class UnexpectedDialogGuard : public QObject {
public:
    /// How long a dialog may stay open before it counts as unexpected: far longer than a
    /// MessageCatcher takes to close one, far shorter than a test may run.
    static constexpr int graceMs = 2000;

    /// Watches every widget of the application from now on; installed once.
    static void install()
    {
        static UnexpectedDialogGuard *guard = [] {
            auto *created = new UnexpectedDialogGuard(qApp);
            qApp->installEventFilter(created);
            return created;
        }();
        Q_UNUSED(guard);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (!dialog || !dialog->isModal())
            return false;
        const QPointer<QDialog> shown(dialog);
        QTimer::singleShot(graceMs, dialog, [shown] {
            if (!shown || !shown->isVisible())
                return;
            QString said = shown->windowTitle();
            if (auto *box = qobject_cast<QMessageBox *>(shown.data()))
                said += QStringLiteral(": ") + box->text();
            shown->reject();
            QTest::qFail(qPrintable(QStringLiteral("An unexpected dialog was left open: ") + said),
                         __FILE__, __LINE__);
        });
        return false;
    }

private:
    using QObject::QObject;
};

/// Makes any Qt warning fail the running test, and any modal dialog left open fail it and
/// close. The offscreen platform's note that it cannot pass size hints on, which every
/// dialog shown there causes, is dropped.
inline void failOnUnexpectedWarnings()
{
    static const QtMessageHandler testHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.startsWith(
                    QLatin1String("This plugin does not support propagateSizeHints")))
                testHandler(type, context, message);
        });
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    UnexpectedDialogGuard::install();
}

/// What the file at path holds, or "(missing)" when it cannot be read.
inline QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

/// The fonts a PDF file embeds, by their PostScript names without the tag of a subset
/// ("ABCDEF+"), each once, in order, with " (TrueType)" after those embedded with TrueType
/// outlines (a FontFile2).
inline QStringList pdfFonts(const QByteArray &pdf)
{
    static const QRegularExpression font(
        QStringLiteral("/BaseFont\\s*/(?:[A-Z]{6}\\+)?([^\\s/>]+)"));
    static const QRegularExpression descriptor(
        QStringLiteral("/FontName\\s*/(?:[A-Z]{6}\\+)?([^\\s/>]+)[^>]*/FontFile2"));
    const QString text = QString::fromLatin1(pdf);
    QStringList trueType;
    for (const QRegularExpressionMatch &match : descriptor.globalMatch(text))
        trueType << match.captured(1);
    QStringList fonts;
    for (const QRegularExpressionMatch &match : font.globalMatch(text)) {
        const QString name = match.captured(1);
        fonts << (trueType.contains(name) ? name + QStringLiteral(" (TrueType)") : name);
    }
    fonts.sort();
    fonts.removeDuplicates();
    return fonts;
}

/// Makes the file at path hold data, failing the running test when it cannot be written.
inline void writeContents(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}
