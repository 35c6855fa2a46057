// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/messagecatcher.h"
#include "support/programwindow.h"
#include "support/testsupport.h"

#include <QAccessible>
#include <QTest>

#include <memory>

// What a screen reader learns of the canvas in both windows: its name, and a description
// of what the last graph command drew. The accessibility bus itself is tested by atspi.sh.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void shouldNameTheCanvas_data();
    void shouldNameTheCanvas();
    void shouldPresentTheCanvasAsAPicture_data();
    void shouldPresentTheCanvasAsAPicture();
    void shouldDescribeTheLastGraph_data();
    void shouldDescribeTheLastGraph();
    void shouldKeepTheDescriptionWhenNothingIsDrawn_data();
    void shouldKeepTheDescriptionWhenNothingIsDrawn();
};

namespace {

const QString axes = "Оси x от -5 до 5 и y от -8 до 8. ";

QString parabola(const char *a, const char *b, const char *c)
{
    return axes +
           QString("Парабола f(x) = a·x² + b·x + c, где a = %1, b = %2, c = %3. ").arg(a, b, c);
}

QString line(const char *k, const char *m)
{
    return QString("Прямая g(x) = k·x + m, где k = %1, m = %2. ").arg(k, m);
}

// What the canvas of the window tells a screen reader.
QString canvasText(const ProgramWindow &window, QAccessible::Text which)
{
    QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(window.picture());
    return canvas ? canvas->text(which) : QString("(no accessible interface)");
}

} // namespace

void TestAccessibility::initTestCase()
{
    prepareProgramWindows();
}

void TestAccessibility::init()
{
    failOnUnexpectedWarnings();
}

void TestAccessibility::shouldNameTheCanvas_data()
{
    addProgramRows();
}

void TestAccessibility::shouldNameTheCanvas()
{
    QFETCH(QString, program);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    QCOMPARE(canvasText(window, QAccessible::Name), "График");
    QCOMPARE(canvasText(window, QAccessible::Description),
             "Пусто: введите коэффициенты и нажмите «Построить график».");
}

void TestAccessibility::shouldPresentTheCanvasAsAPicture_data()
{
    addProgramRows();
}

void TestAccessibility::shouldPresentTheCanvasAsAPicture()
{
    QFETCH(QString, program);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(window.picture());
    QVERIFY(canvas);
    // A graphic, which AT-SPI shows as an image, rather than a frame around nothing.
    QCOMPARE(canvas->role(), QAccessible::Graphic);
    QCOMPARE(canvas->text(QAccessible::Name), "График");
    QVERIFY(canvas->state().focusable);
    QVERIFY(!canvas->state().focused);
    window.picture()->setFocus(Qt::TabFocusReason);
    QVERIFY(canvas->state().focused);
}

void TestAccessibility::shouldDescribeTheLastGraph_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("description");

    const QString minus(QChar(0x2212));
    QTest::newRow("areaplot: parabola and bounds")
        << "areaplot" << QStringList{"1", "-2", "1", "0", "2"}
        << parabola("1", "-2", "1") +
               "Красные вертикальные линии отмечают границы интегрирования x0 = 0 и xn = 2.";
    QTest::newRow("areaplot: numbers as the result box shows them")
        << "areaplot" << QStringList{"0.0000250", minus + "1.50", "+3", "12345678", "-0"}
        << parabola("2.5e-05", "-1.5", "3") +
               "Красные вертикальные линии отмечают границы интегрирования "
               "x0 = 1.234568e+07 и xn = 0.";
    QTest::newRow("crossplot: two meeting points")
        << "crossplot" << QStringList{"1", "0", "0", "0", "4"}
        << parabola("1", "0", "0") + line("0", "4") +
               "Прямая и парабола пересекаются в точках x1 = -2 и x2 = 2, отмеченных красными "
               "вертикальными линиями.";
    QTest::newRow("crossplot: downward parabola, points in its order")
        << "crossplot" << QStringList{"-1", "0", "4", "0", "0"}
        << parabola("-1", "0", "4") + line("0", "0") +
               "Прямая и парабола пересекаются в точках x1 = 2 и x2 = -2, отмеченных красными "
               "вертикальными линиями.";
    QTest::newRow("crossplot: tangent")
        << "crossplot" << QStringList{"1", "2", "1", "0", "0"}
        << parabola("1", "2", "1") + line("0", "0") +
               "Прямая касается параболы в точке x = -1, отмеченной красной вертикальной линией.";
    // By hand: b − k = 1 − 2⁻²⁶, c − m = 1 − 2⁻²⁵ and 4a = 1, so D = (1 − 2⁻²⁶)² − (1 − 2⁻²⁵) =
    // 2⁻⁵², not 0: the curves cross twice. √D = 2⁻²⁶, so the roots (−(1 − 2⁻²⁶) ∓ 2⁻²⁶)·2 are −2
    // and −2 + 2⁻²⁴, halfway between the singles −2 and −2 + 2⁻²³: both round to −2.
    QTest::newRow("crossplot: two meeting points that are the same single")
        << "crossplot"
        << QStringList{"0.25", "1", "1", "1.4901161193847656e-08", "2.9802322387695312e-08"}
        << parabola("0.25", "1", "1") + line("1.490116e-08", "2.980232e-08") +
               "Прямая и парабола пересекаются в точках x1 = -2 и x2 = -2, отмеченных красными "
               "вертикальными линиями.";
    QTest::newRow("crossplot: no meeting point")
        << "crossplot" << QStringList{"1", "0", "1", "0", "0"}
        << parabola("1", "0", "1") + line("0", "0") + "Прямая и парабола не пересекаются.";
    QTest::newRow("crossplot: a = 0, two lines meet once")
        << "crossplot" << QStringList{"0", "1", "0", "2", "1"}
        << parabola("0", "1", "0") + line("2", "1") +
               "При a = 0 парабола тоже прямая: прямые пересекаются в одной точке x = -1, "
               "отмеченной красной вертикальной линией.";
    QTest::newRow("crossplot: a = 0, one meeting point of seven digits")
        << "crossplot" << QStringList{"0", "0", "0", "3", "1"}
        << parabola("0", "0", "0") + line("3", "1") +
               "При a = 0 парабола тоже прямая: прямые пересекаются в одной точке "
               "x = -0.3333333, отмеченной красной вертикальной линией.";
    QTest::newRow("crossplot: a = 0, parallel lines")
        << "crossplot" << QStringList{"0", "1", "2", "1", "3"}
        << parabola("0", "1", "2") + line("1", "3") +
               "При a = 0 парабола тоже прямая: две прямые параллельны и не пересекаются.";
    QTest::newRow("crossplot: a = 0, one line twice")
        << "crossplot" << QStringList{"0", "1", "2", "1", "2"}
        << parabola("0", "1", "2") + line("1", "2") +
               "При a = 0 парабола тоже прямая: две прямые совпадают.";
    QTest::newRow("crossplot: discriminant beyond the single range")
        << "crossplot" << QStringList{"2e38", "0", "-2e38", "0", "0"}
        << parabola("2e+38", "0", "-2e+38") + line("0", "0") +
               "Прямая и парабола пересекаются, но точки пересечения нельзя вычислить в пределах "
               "допустимых чисел: дискриминант D больше 3.4028235e+38.";
    QTest::newRow("crossplot: meeting point beyond the single range")
        << "crossplot" << QStringList{"1e-45", "0", "0", "1", "0"}
        << parabola("1.401298e-45", "0", "0") + line("1", "0") +
               "Прямая и парабола пересекаются, но точки пересечения нельзя вычислить в пределах "
               "допустимых чисел: абсцисса точки пересечения по модулю больше 3.4028235e+38.";
}

void TestAccessibility::shouldDescribeTheLastGraph()
{
    QFETCH(QString, program);
    QFETCH(QStringList, texts);
    QFETCH(QString, description);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    // A warning would mean the texts were refused; it is closed and the test fails.
    MessageCatcher catcher;
    // An earlier graph is painted over, but the description tells of the last one only.
    window.type({"3", "3", "3", "3", "3"});
    window.graph();
    // QTest types Latin-1 only; the minus sign U+2212 is inserted as a paste would.
    for (int i = 0; i < texts.size(); ++i) {
        QLineEdit *box = window.box(qPrintable(QString("Text%1").arg(i + 1)));
        box->clear();
        box->insert(texts[i]);
    }
    window.graph();
    QCOMPARE(catcher.texts, QStringList());
    QCOMPARE(canvasText(window, QAccessible::Description), description);
    QCOMPARE(canvasText(window, QAccessible::Name), "График");
}

void TestAccessibility::shouldKeepTheDescriptionWhenNothingIsDrawn_data()
{
    addProgramRows();
}

void TestAccessibility::shouldKeepTheDescriptionWhenNothingIsDrawn()
{
    QFETCH(QString, program);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    window.type({"1", "0", "0", "0", "2"});
    window.graph();
    const QString drawn = canvasText(window, QAccessible::Description);
    QVERIFY2(drawn.contains("a = 1, b = 0, c = 0"), qPrintable(drawn));

    window.type({"5", "5", "x", "5", "5"});
    {
        MessageCatcher catcher;
        window.graph();
        QCOMPARE(catcher.texts.size(), 1);
    }
    QCOMPARE(canvasText(window, QAccessible::Description), drawn);
    window.area();
    QCOMPARE(canvasText(window, QAccessible::Description), drawn);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
