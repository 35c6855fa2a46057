// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/programwindow.h"
#include "support/testsupport.h"

#include <QAction>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <windows.h>

// The save command on Windows, whose file dialog is the system's own rather than a Qt
// window (the windows platform, in a real X server under wine): the type saved follows the
// extension typed, whatever type the dialog has chosen, and a name typed without one of the
// saved types' extensions takes the chosen type's.
class TestNativeSave : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void shouldFollowTheExtensionTypedInTheSystemsDialog_data();
    void shouldFollowTheExtensionTypedInTheSystemsDialog();
};

namespace {

// Answers the system's save dialog (window class "#32770") as a user does: chooses a type
// in its list of types, types a name into its name box and presses its OK button. Qt's own
// message boxes, which the command shows on a failure, are read and closed.
class SystemSaveDialog : public QObject {
public:
    SystemSaveDialog(QString name, QString filter)
        : m_name(std::move(name)), m_filter(std::move(filter))
    {
        connect(&m_timer, &QTimer::timeout, this, &SystemSaveDialog::answer);
        m_timer.start(50);
    }

    QStringList titles;
    QStringList warnings;

private:
    void answer()
    {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (auto *box = qobject_cast<QMessageBox *>(modal); box && box->isVisible()) {
                warnings << box->text();
                box->done(QMessageBox::Ok);
            }
        }
        EnumThreadWindows(GetCurrentThreadId(), &SystemSaveDialog::visit,
                          reinterpret_cast<LPARAM>(this));
    }

    static QString textOf(HWND window)
    {
        wchar_t text[512] = {};
        GetWindowTextW(window, text, int(std::size(text)));
        return QString::fromWCharArray(text);
    }

    static QString classOf(HWND window)
    {
        wchar_t name[64] = {};
        GetClassNameW(window, name, int(std::size(name)));
        return QString::fromWCharArray(name);
    }

    static BOOL CALLBACK visit(HWND window, LPARAM self)
    {
        auto *dialog = reinterpret_cast<SystemSaveDialog *>(self);
        if (!IsWindowVisible(window) || classOf(window) != u"#32770" || dialog->m_answered)
            return TRUE;
        dialog->m_answered = true;
        dialog->titles << textOf(window);
        EnumChildWindows(window, &SystemSaveDialog::find, self);
        if (!dialog->m_filter.isEmpty()) {
            const auto index = SendMessageW(dialog->m_types, CB_FINDSTRINGEXACT, WPARAM(-1),
                                            LPARAM(dialog->m_filter.utf16()));
            if (dialog->m_types && index != CB_ERR) {
                SendMessageW(dialog->m_types, CB_SETCURSEL, WPARAM(index), 0);
                SendMessageW(window, WM_COMMAND,
                             MAKEWPARAM(GetDlgCtrlID(dialog->m_types), CBN_SELCHANGE),
                             LPARAM(dialog->m_types));
            } else {
                qWarning("the save dialog offers no type \"%s\"", qPrintable(dialog->m_filter));
            }
        }
        if (!dialog->m_nameBox)
            qWarning("the save dialog has no box for the name");
        SetWindowTextW(dialog->m_nameBox, reinterpret_cast<LPCWSTR>(dialog->m_name.utf16()));
        PostMessageW(window, WM_COMMAND, IDOK, 0);
        return TRUE;
    }

    // The dialog's name box, its only edit box outside a list, and its list of types.
    static BOOL CALLBACK find(HWND control, LPARAM self)
    {
        auto *dialog = reinterpret_cast<SystemSaveDialog *>(self);
        const QString name = classOf(control);
        const QString parent = classOf(GetParent(control));
        if (name == u"Edit" && !parent.contains(u"ComboBox") && !dialog->m_nameBox)
            dialog->m_nameBox = control;
        if (name == u"ComboBox" && !dialog->m_types) {
            const auto found = SendMessageW(control, CB_FINDSTRINGEXACT, WPARAM(-1),
                                            LPARAM(QStringLiteral("Рисунок PNG (*.png)").utf16()));
            if (found != CB_ERR)
                dialog->m_types = control;
        }
        return TRUE;
    }

    QString m_name;
    QString m_filter;
    bool m_answered = false;
    HWND m_nameBox = nullptr;
    HWND m_types = nullptr;
    QTimer m_timer;
};

} // namespace

void TestNativeSave::initTestCase()
{
    prepareProgramWindows();
}

void TestNativeSave::shouldFollowTheExtensionTypedInTheSystemsDialog_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("signature");
    const QString png = QStringLiteral("Рисунок PNG (*.png)");
    const QString svg = QStringLiteral("Векторный рисунок SVG (*.svg)");
    const QString pdf = QStringLiteral("Документ PDF (*.pdf)");
    QTest::newRow("no extension, PNG chosen")
        << "graph" << png << "graph.png" << QByteArray("\x89PNG");
    QTest::newRow("no extension, PDF chosen")
        << "graph" << pdf << "graph.pdf" << QByteArray("%PDF");
    QTest::newRow("the chosen type's extension")
        << "graph.svg" << svg << "graph.svg" << QByteArray("<?xml");
    QTest::newRow("SVG over the PNG filter")
        << "graph1.svg" << png << "graph1.svg" << QByteArray("<?xml");
    QTest::newRow("PDF over the PNG filter")
        << "graph2.pdf" << png << "graph2.pdf" << QByteArray("%PDF");
    QTest::newRow("SVG over the PDF filter")
        << "graph3.svg" << pdf << "graph3.svg" << QByteArray("<?xml");
    QTest::newRow("period in the name, SVG chosen")
        << "парабола a=1.5" << svg << "парабола a=1.5.svg" << QByteArray("<?xml");
}

void TestNativeSave::shouldFollowTheExtensionTypedInTheSystemsDialog()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, signature);
    ProgramWindow window(QStringLiteral("areaplot"));
    QVERIFY(window.show(ProgramWindow::Exposed));
    QTemporaryDir dir;
    SystemSaveDialog dialog(QDir::toNativeSeparators(dir.filePath(typed)), filter);
    command(window, "saveGraph")->trigger();
    QCOMPARE(dialog.titles.size(), 1);
    QCOMPARE(dialog.warnings, QStringList());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    QVERIFY(contents(dir.filePath(written)).startsWith(signature));
}

QTEST_MAIN(TestNativeSave)
#include "tst_nativesave.moc"
