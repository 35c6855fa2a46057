// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/programwindow.h"
#include "support/testsupport.h"

#include "core/export/graphexport.h"
#include "core/window/picture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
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
    void shouldPrintThePageOnAPrinter_data();
    void shouldPrintThePageOnAPrinter();
};

namespace {

// The system's dialogs (window class "#32770") this thread shows, read and closed as a
// user closes them with Cancel or Escape, or with OK: their titles and the texts of their
// controls.
class SystemDialogs : public QObject {
public:
    explicit SystemDialogs(int button = IDCANCEL) : m_button(button)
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
        PostMessageW(window, WM_COMMAND, WPARAM(dialogs->m_button), 0);
        return TRUE;
    }

    static BOOL CALLBACK read(HWND control, LPARAM self)
    {
        if (const QString text = textOf(control); !text.isEmpty())
            reinterpret_cast<SystemDialogs *>(self)->texts << text;
        return TRUE;
    }

    int m_button;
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

void TestNativePrint::shouldPrintThePageOnAPrinter_data()
{
    addProgramRows(graphed);
}

void TestNativePrint::shouldPrintThePageOnAPrinter()
{
    // On a printer of the system's, through its driver (wine's PostScript driver, on a CUPS
    // queue of the test's own that keeps each job in the folder PRINTED_JOBS names:
    // tests/wine/printing.sh): OK in the print dialog prints the page whole, its texts reach
    // the driver in the family the programs bring, and the program goes on.
    const QString folder = qEnvironmentVariable("PRINTED_JOBS");
    if (folder.isEmpty())
        QSKIP("no printer that keeps its jobs: tests/wine/printing.sh sets one up");
    QFETCH(QString, program);
    const QDir jobs(QStringLiteral("Z:") + folder);
    const QStringList jobNames{QStringLiteral("d*")};
    const QStringList before = jobs.entryList(jobNames, QDir::Files);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    window.type(graphOf(program));
    window.graph();
    window.area();
    {
        SystemDialogs dialogs(IDOK);
        command(window, "printGraph")->trigger();
        QCOMPARE(dialogs.titles.size(), 1);
        QCOMPARE(dialogs.qtWarnings, QStringList());
    }
    // The queue keeps the job once it has it whole.
    QStringList added;
    QTRY_VERIFY_WITH_TIMEOUT(
        (added = jobs.entryList(jobNames, QDir::Files)).size() == before.size() + 1, 30000);
    for (const QString &name : before)
        added.removeOne(name);
    QCOMPARE(added.size(), 1);
    const QByteArray postScript = contents(jobs.filePath(added.first()));
    QVERIFY2(postScript.startsWith("%!PS-Adobe"), postScript.left(200).constData());
    QVERIFY2(postScript.trimmed().endsWith("%%EOF"), postScript.right(200).constData());
    QCOMPARE(postScript.count("\nshowpage"), 1);
    static const QRegularExpression fontName(QStringLiteral("/FontName /([A-Za-z0-9+-]+)"));
    QStringList fonts;
    for (const QRegularExpressionMatch &match :
         fontName.globalMatch(QString::fromLatin1(postScript)))
        fonts << match.captured(1);
    fonts.removeDuplicates();
    fonts.sort();
    QCOMPARE(fonts.join(QStringLiteral(", ")),
             QStringLiteral("LiberationSans, LiberationSans-Bold"));
    QVERIFY(window.form()->isVisible());
}

QTEST_MAIN(TestNativePrint)
#include "tst_nativeprint.moc"
