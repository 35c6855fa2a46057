// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/programwindow.h"
#include "support/testsupport.h"

#include <QTest>

#include <algorithm>

// What both windows show before anything is typed: the places and captions of the form,
// fonts with Cyrillic glyphs, the keyboard focus order and the names a screen reader reads.
class TestWindowLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void shouldFollowTheLayout_data();
    void shouldFollowTheLayout();
    void shouldSetTheFormulasLevelWithTheirBoxes_data();
    void shouldSetTheFormulasLevelWithTheirBoxes();
    void shouldUseCyrillicFonts_data();
    void shouldUseCyrillicFonts();
    void shouldTabThroughTheFormulas_data();
    void shouldTabThroughTheFormulas();
    void shouldNameTheBoxesForScreenReaders_data();
    void shouldNameTheBoxesForScreenReaders();
};

namespace {

// The rows of a widget's own drawing, in its coordinates, that hold dark ink within the
// given columns, as runs [first, last].
QList<std::pair<int, int>> inkRuns(const QWidget *widget, int fromColumn, int toColumn)
{
    const QImage image = const_cast<QWidget *>(widget)->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    QList<std::pair<int, int>> runs;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = int(fromColumn * ratio); x < int(toColumn * ratio) && !ink; ++x) {
            const QRgb p = image.pixel(x, y);
            ink = qAlpha(p) > 128 && qGray(p) < 128;
        }
        if (!ink)
            continue;
        const int row = int(y / ratio);
        if (!runs.isEmpty() && runs.last().second >= row - 1)
            runs.last().second = row;
        else
            runs.append({row, row});
    }
    return runs;
}

} // namespace

void TestWindowLayout::initTestCase()
{
    prepareProgramWindows();
}

void TestWindowLayout::init()
{
    failOnUnexpectedWarnings();
}

void TestWindowLayout::shouldFollowTheLayout_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    QTest::newRow("areaplot Label1")
        << "areaplot"
        << "Label1" << QRect(216, 8, 441, 73)
        << "График квадратичной функции: f(x)=          x^2 +            x +";
    QTest::newRow("areaplot Text1") << "areaplot"
                                    << "Text1" << QRect(360, 40, 49, 33) << "";
    QTest::newRow("areaplot Text2") << "areaplot"
                                    << "Text2" << QRect(480, 40, 57, 33) << "";
    QTest::newRow("areaplot Text3") << "areaplot"
                                    << "Text3" << QRect(584, 40, 57, 33) << "";
    QTest::newRow("areaplot Command1")
        << "areaplot"
        << "Command1" << QRect(136, 584, 137, 65) << "Построить график";
    QTest::newRow("areaplot Picture1") << "areaplot"
                                       << "Picture1" << QRect(216, 104, 441, 449) << "";
    QTest::newRow("areaplot Command3") << "areaplot"
                                       << "Command3" << QRect(624, 584, 137, 65) << "ВЫХОД";
    QTest::newRow("areaplot Label5") << "areaplot"
                                     << "Label5" << QRect(24, 344, 41, 25) << "\u04250";
    QTest::newRow("areaplot Label6") << "areaplot"
                                     << "Label6" << QRect(24, 392, 41, 33) << "xn";
    QTest::newRow("areaplot Text4") << "areaplot"
                                    << "Text4" << QRect(88, 344, 57, 33) << "";
    QTest::newRow("areaplot Text5") << "areaplot"
                                    << "Text5" << QRect(88, 392, 57, 33) << "";
    QTest::newRow("areaplot Command4")
        << "areaplot"
        << "Command4" << QRect(368, 584, 169, 65) << "Вычислить площадь";
    QTest::newRow("areaplot Label7")
        << "areaplot"
        << "Label7" << QRect(0, 288, 209, 25) << "Границы интегрирования";
    QTest::newRow("areaplot Text6") << "areaplot"
                                    << "Text6" << QRect(672, 376, 145, 57) << "";
    QTest::newRow("areaplot Label2") << "areaplot"
                                     << "Label2" << QRect(672, 288, 129, 57) << "Площадь фигуры";
    QTest::newRow("crossplot Label1")
        << "crossplot"
        << "Label1" << QRect(0, 16, 809, 41)
        << "График квадратичной функции: f(x)=          x^2 +            x +";
    QTest::newRow("crossplot Text1") << "crossplot"
                                     << "Text1" << QRect(520, 16, 49, 33) << "";
    QTest::newRow("crossplot Text2") << "crossplot"
                                     << "Text2" << QRect(632, 16, 57, 33) << "";
    QTest::newRow("crossplot Text3") << "crossplot"
                                     << "Text3" << QRect(744, 16, 57, 33) << "";
    QTest::newRow("crossplot Command1")
        << "crossplot"
        << "Command1" << QRect(136, 584, 137, 65) << "Построить график";
    QTest::newRow("crossplot Picture1") << "crossplot"
                                        << "Picture1" << QRect(216, 120, 441, 449) << "";
    QTest::newRow("crossplot Command3") << "crossplot"
                                        << "Command3" << QRect(624, 584, 137, 65) << "ВЫХОД";
    QTest::newRow("crossplot Text4") << "crossplot"
                                     << "Text4" << QRect(560, 72, 49, 33) << "";
    QTest::newRow("crossplot Text5") << "crossplot"
                                     << "Text5" << QRect(664, 72, 57, 33) << "";
    QTest::newRow("crossplot Command4")
        << "crossplot"
        << "Command4" << QRect(368, 584, 169, 65) << "Вычислить площадь";
    QTest::newRow("crossplot Text6") << "crossplot"
                                     << "Text6" << QRect(672, 376, 145, 57) << "";
    QTest::newRow("crossplot Label2") << "crossplot"
                                      << "Label2" << QRect(672, 288, 129, 57) << "Площадь фигуры";
    QTest::newRow("crossplot Label3")
        << "crossplot"
        << "Label3" << QRect(0, 72, 825, 49) << "График линейной функции: g(x) =          x + ";
}

void TestWindowLayout::shouldFollowTheLayout()
{
    QFETCH(QString, program);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    QCOMPARE(window.form()->windowTitle(), "Form1");
    QCOMPARE(window.form()->size(), QSize(824, 687));
    const auto *control = window.form()->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(window.caption(name), caption);
    for (const QPushButton *button : window.form()->findChildren<QPushButton *>())
        QVERIFY(!button->isDefault() && !button->autoDefault());
}

void TestWindowLayout::shouldSetTheFormulasLevelWithTheirBoxes_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("boxes");

    // areaplot's formula breaks after "функции:"; its boxes sit over the second line.
    QTest::newRow("areaplot parabola") << "areaplot"
                                       << "Label1" << QStringList{"Text1", "Text2", "Text3"};
    QTest::newRow("crossplot parabola") << "crossplot"
                                        << "Label1" << QStringList{"Text1", "Text2", "Text3"};
    QTest::newRow("crossplot line") << "crossplot"
                                    << "Label3" << QStringList{"Text4", "Text5"};
}

void TestWindowLayout::shouldSetTheFormulasLevelWithTheirBoxes()
{
    QFETCH(QString, program);
    QFETCH(QString, label);
    QFETCH(QStringList, boxes);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));

    // The line of the formula that a box sits on starts its ink (capitals, "f(", "g(") a
    // few pixels below the box's top edge; the 20.25 pt font's capitals begin 6 to 9
    // pixels below the top of its line.
    const QWidget *caption = window.form()->findChild<QLabel *>(label);
    const QList<std::pair<int, int>> runs = inkRuns(caption, 0, caption->width());
    for (const QString &name : boxes) {
        const QRect box = window.form()->findChild<QLineEdit *>(name)->geometry();
        QVERIFY(caption->geometry().contains(box));
        // The line the box sits on is the run of ink that shares the most rows with it.
        int top = -1;
        int most = 0;
        for (const auto &[first, last] : runs) {
            const int shared = std::min(caption->y() + last, box.bottom()) -
                               std::max(caption->y() + first, box.top()) + 1;
            if (shared > most) {
                most = shared;
                top = caption->y() + first;
            }
        }
        QVERIFY2(
            top >= box.top() - 2 && top <= box.top() + 9,
            qPrintable(QString("%1: ink from %2, box from %3").arg(name).arg(top).arg(box.top())));
    }
}

void TestWindowLayout::shouldUseCyrillicFonts_data()
{
    addProgramRows();
}

void TestWindowLayout::shouldUseCyrillicFonts()
{
    QFETCH(QString, program);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    QCOMPARE(window.controlsWithoutCyrillic(), QStringList());
}

void TestWindowLayout::shouldTabThroughTheFormulas_data()
{
    addProgramRows();
}

void TestWindowLayout::shouldTabThroughTheFormulas()
{
    QFETCH(QString, program);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    // The caret starts in Text1; labels take no focus; the order wraps round.
    QCOMPARE(QApplication::focusWidget(), window.box("Text1"));
    QCOMPARE(window.tabOrder(12),
             QStringList({"Text1", "Text2", "Text3", "Command1", "Picture1", "Command3", "Text4",
                          "Text5", "Command4", "Text6", "Text1", "Text2"}));
}

void TestWindowLayout::shouldNameTheBoxesForScreenReaders_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("areaplot") << "areaplot"
                              << QStringList{"коэффициент a",      "коэффициент b",
                                             "коэффициент c",      "нижняя граница x0",
                                             "верхняя граница xn", "площадь фигуры"};
    QTest::newRow("crossplot") << "crossplot"
                               << QStringList{"коэффициент a", "коэффициент b", "коэффициент c",
                                              "коэффициент k", "коэффициент m", "площадь фигуры"};
}

void TestWindowLayout::shouldNameTheBoxesForScreenReaders()
{
    QFETCH(QString, program);
    QFETCH(QStringList, names);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    QCOMPARE(window.accessibleNames(), names);
}

QTEST_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
