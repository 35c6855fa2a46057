// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/programwindow.h"
#include "support/testsupport.h"

#include "core/export/graphexport.h"
#include "core/window/picture.h"

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <windows.h>

// The print command on Windows, whose print dialog is the system's own rather than a Qt
// window: the command opens it over the program's window, closing it prints nothing and
// leaves the window as it was, and a printer set to write PDF into a file gets the page a
// save writes.
class TestNativePrint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void shouldOpenTheSystemsPrintDialog_data();
    void shouldOpenTheSystemsPrintDialog();
    void shouldPrintThePageIntoAPdfFile_data();
    void shouldPrintThePageIntoAPdfFile();
};

namespace {

// The system's dialogs (window class "#32770") this thread shows, read and closed as a
// user closes them with Cancel or Escape: their titles and the texts of their controls.
class SystemDialogs : public QObject {
public:
    SystemDialogs()
    {
        connect(&m_timer, &QTimer::timeout, this, &SystemDialogs::answer);
        m_timer.start(50);
    }

    QStringList titles;
    QStringList texts;
    QStringList qtWarnings; // Qt's own message boxes, which the command shows on a failure

private:
    void answer()
    {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (auto *box = qobject_cast<QMessageBox *>(modal); box && box->isVisible()) {
                qtWarnings << box->text();
                box->done(QMessageBox::Ok);
            }
        }
        EnumThreadWindows(GetCurrentThreadId(), &SystemDialogs::visit,
                          reinterpret_cast<LPARAM>(this));
    }

    static QString textOf(HWND window)
    {
        wchar_t text[512] = {};
        GetWindowTextW(window, text, int(std::size(text)));
        return QString::fromWCharArray(text);
    }

    static BOOL CALLBACK visit(HWND window, LPARAM self)
    {
        wchar_t name[64] = {};
        GetClassNameW(window, name, int(std::size(name)));
        if (!IsWindowVisible(window) || QString::fromWCharArray(name) != u"#32770")
            return TRUE;
        auto *dialogs = reinterpret_cast<SystemDialogs *>(self);
        dialogs->titles << textOf(window);
        EnumChildWindows(window, &SystemDialogs::read, self);
        PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
        return TRUE;
    }

    static BOOL CALLBACK read(HWND control, LPARAM self)
    {
        if (const QString text = textOf(control); !text.isEmpty())
            reinterpret_cast<SystemDialogs *>(self)->texts << text;
        return TRUE;
    }

    QTimer m_timer;
};

// A graph of each program, one of the steady curves the export tests draw.
QStringList graphOf(const QString &program)
{
    if (program == QLatin1String("areaplot"))
        return {"1", "0", "-4", "-1", "2"};
    if (program == QLatin1String("crossplot"))
        return {"1", "0", "-4", "1", "2"};
    return {};
}

bool graphed(const QString &program)
{
    return !graphOf(program).isEmpty();
}

} // namespace

void TestNativePrint::initTestCase()
{
    prepareProgramWindows();
    // What this wine or Windows offers to print on, for the log.
    qInfo("printers: %s; default: %s",
          qPrintable(QPrinterInfo::availablePrinterNames().join(QStringLiteral(", "))),
          qPrintable(QPrinterInfo::defaultPrinterName()));
}

void TestNativePrint::shouldOpenTheSystemsPrintDialog_data()
{
    addProgramRows(graphed);
}

void TestNativePrint::shouldOpenTheSystemsPrintDialog()
{
    QFETCH(QString, program);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    window.type(graphOf(program));
    window.graph();
    const QImage before = shown(window);
    QAction *print = command(window, "printGraph");
    QVERIFY(print);
    QCOMPARE(print->text(), QStringLiteral("Печать…"));
    QCOMPARE(print->shortcut(), QKeySequence(QKeySequence::Print));

    // Qt's Windows print dialog needs a printer of the system's: with none (wine without
    // CUPS offers none; Windows has at least its PDF printer) it would show nothing, so the
    // command says why instead and opens no dialog.
    SystemDialogs dialogs;
    print->trigger();
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        QCOMPARE(dialogs.titles, QStringList());
        QCOMPARE(dialogs.qtWarnings,
                 QStringList(QStringLiteral(
                     "Не удалось напечатать график: в системе нет ни одного принтера. "
                     "Добавьте принтер в настройках Windows или сохраните график в PDF "
                     "командой «Сохранить график…».")));
        QVERIFY(shown(window) == before);
        return;
    }
    qInfo("dialogs shown: %s; their texts: %s",
          qPrintable(dialogs.titles.join(QStringLiteral(" | "))),
          qPrintable(dialogs.texts.join(QStringLiteral(" | "))));
    QVERIFY2(!dialogs.titles.isEmpty(), "no print dialog of the system's opened");
    QCOMPARE(dialogs.qtWarnings, QStringList());
    QVERIFY(shown(window) == before);
}

void TestNativePrint::shouldPrintThePageIntoAPdfFile_data()
{
    addProgramRows(graphed);
}

void TestNativePrint::shouldPrintThePageIntoAPdfFile()
{
    // The print command's way into a file, on the Windows build's print support: a printer
    // set to write PDF into a file, as the dialog leaves it when printing into a file, gets
    // the page a save writes, through the same drawing.
    QFETCH(QString, program);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    window.type(graphOf(program));
    window.graph();

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    QVERIFY(
        graphexport::paintPage(printer, {.scene = window.scene(),
                                         .title = {},
                                         .caption = window.picture()->accessibleDescription()}));
    QCOMPARE(printer.printerState(), QPrinter::Idle);
    QFile file(dir.filePath(QStringLiteral("printed.pdf")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray page = file.readAll();
    QVERIFY(page.startsWith("%PDF-"));
    QVERIFY(page.trimmed().endsWith("%%EOF"));
    QCOMPARE(page.count("/Type /Page\n"), 1);
    // The labels and the caption in the family the programs bring, with TrueType outlines,
    // whatever fonts the machine has (under wine only DejaVu's and the programs' own).
    QCOMPARE(pdfFonts(page).join(QStringLiteral(", ")),
             QStringLiteral("LiberationSans (TrueType)"));
}

QTEST_MAIN(TestNativePrint)
#include "tst_nativeprint.moc"
