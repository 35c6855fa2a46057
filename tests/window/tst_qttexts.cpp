// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/testsupport.h"

#include "core/startup/application.h"
#include "plotprograms.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

// Qt's own texts, such as the text boxes' context menus, speak Russian as the windows do,
// wherever the program runs: from Debian's translations on Linux, built in on Windows.
class TestQtTexts : public QObject {
    Q_OBJECT

private slots:
    void init();
    void shouldShowTheBoxesContextMenuInRussian_data();
    void shouldShowTheBoxesContextMenuInRussian();
};

void TestQtTexts::init()
{
    failOnUnexpectedWarnings();
}

void TestQtTexts::shouldShowTheBoxesContextMenuInRussian_data()
{
    QTest::addColumn<const ProgramInfo *>("program");
    for (const PlotProgram *program : plotPrograms())
        QTest::newRow(program->info.command) << &program->info;
}

void TestQtTexts::shouldShowTheBoxesContextMenuInRussian()
{
    QFETCH(const ProgramInfo *, program);
    prepareApplication(*qApp, *program);

    // The words are those of Qt's Russian translation (qtbase_ru), followed by the shortcut.
    QLineEdit box(QStringLiteral("1.5"));
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList shown;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            shown << action->text().section(u'\t', 0, 0);
    for (const char *expected : {"&Копировать", "Выделить всё"})
        QVERIFY2(shown.contains(QString::fromUtf8(expected)),
                 qPrintable(expected + QStringLiteral(" is not in: ") + shown.join(u", ")));
}

QTEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
