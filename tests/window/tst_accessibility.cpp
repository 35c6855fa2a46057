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
    // QTest calls initTestCase once and init before each data row. A slot ending in _data is not
    // run as a test: it fills the table for the slot that has the same name without the suffix, so
    // the two names must change together.
    void initTestCase();
    void init();
    void shouldNameTheCanvas_data();
    void shouldNameTheCanvas();
    void shouldPresentTheCanvasAsAPicture_data();
    void shouldPresentTheCanvasAsAPicture();
    void shouldDescribeTheLastGraph_data();
    void shouldDescribeTheLastGraph();
    void shouldSayAMarkIsOnTheCanvasExactlyWhenItIsDrawn_data();
    void shouldSayAMarkIsOnTheCanvasExactlyWhenItIsDrawn();
    void shouldKeepTheDescriptionWhenNothingIsDrawn_data();
    void shouldKeepTheDescriptionWhenNothingIsDrawn();
};

namespace {

// Begins every text made by parabola(). The pieces of an expected description are joined without
// separators, so this one and the two sentences below end in a space.
const QString axes = "Оси x от -5 до 5 и y от -8 до 8. ";

QString parabola(const char *a, const char *b, const char *c)
{
    return axes +
           QString("Парабола f(x) = a·x² + b·x + c, где a = %1, b = %2, c = %3. ").arg(a, b, c);
}

// Follows parabola() in the crossplot rows, where the fourth and fifth boxes hold k and m instead
// of the bounds x0 and xn.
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
    // Called from init and not from initTestCase, so that it takes effect anew for each row.
    failOnUnexpectedWarnings();
}

void TestAccessibility::shouldNameTheCanvas_data()
{
    // The rows must supply a QString column named "program", which the test fetches by that name.
    addProgramRows();
}

void TestAccessibility::shouldNameTheCanvas()
{
    QFETCH(QString, program);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    QCOMPARE(canvasText(window, QAccessible::Name), "График");
    // No graph command has run yet, so the description is the invitation to enter coefficients
    // rather than an empty text.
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
    // Active and not merely exposed: a widget holds the keyboard focus only in the active window,
    // and the last check below depends on that.
    QVERIFY(window.show(ProgramWindow::Active));
    QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(window.picture());
    QVERIFY(canvas);
    // A graphic, which AT-SPI shows as an image, rather than a frame around nothing.
    QCOMPARE(canvas->role(), QAccessible::Graphic);
    QCOMPARE(canvas->text(QAccessible::Name), "График");
    QVERIFY(canvas->state().focusable);
    // Checked before the focus is set, so that the same check afterwards proves a change. The
    // state is asked of the interface anew each time, so one pointer serves for both.
    QVERIFY(!canvas->state().focused);
    window.picture()->setFocus(Qt::TabFocusReason);
    QVERIFY(canvas->state().focused);
}

void TestAccessibility::shouldDescribeTheLastGraph_data()
{
    // The texts go into the boxes Text1 to Text5 in order: a, b, c and then x0, xn for areaplot or
    // k, m for crossplot.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("description");

    // The typographic minus, U+2212: a number typed with it must be read as negative and described
    // with the plain hyphen.
    const QString minus(QChar(0x2212));
    QTest::newRow("areaplot: parabola and bounds")
        << "areaplot" << QStringList{"1", "-2", "1", "0", "2"}
        << parabola("1", "-2", "1") +
               "Красные вертикальные линии отмечают границы интегрирования x0 = 0 и xn = 2.";
    // Numbers are described by value, not as typed: 12345678 is rounded to seven significant
    // digits, 1.234568e+07, the plus of +3 is dropped and -0 loses its sign. Here x0 is the bound
    // outside and xn the one inside, so the sentence turns to the singular and names xn first.
    QTest::newRow("areaplot: numbers as the result box shows them")
        << "areaplot" << QStringList{"0.0000250", minus + "1.50", "+3", "12345678", "-0"}
        << parabola("2.5e-05", "-1.5", "3") +
               "Красная вертикальная линия отмечает границу интегрирования xn = 0, а граница "
               "x0 = 1.234568e+07 лежит за пределами графика (x от -5 до 5).";
    // The mirror of the row before: now x0 has the line and xn is outside.
    QTest::newRow("areaplot: upper bound beyond the canvas")
        << "areaplot" << QStringList{"1", "0", "0", "0", "1e21"}
        << parabola("1", "0", "0") +
               "Красная вертикальная линия отмечает границу интегрирования x0 = 0, а граница "
               "xn = 1e+21 лежит за пределами графика (x от -5 до 5).";
    // The bounds lie beyond opposite edges, and no red line is mentioned at all.
    QTest::newRow("areaplot: both bounds beyond the canvas")
        << "areaplot" << QStringList{"1", "0", "0", "-10", "1e21"}
        << parabola("1", "0", "0") +
               "Границы интегрирования x0 = -10 и xn = 1e+21 лежат за пределами графика "
               "(x от -5 до 5).";
    // By hand: the drawing area is 437 pixels wide, so x = -5 … 5 maps onto the column
    // (x + 5)·43.6 + 0.5, and a mark is on the canvas while that is in [0, 437): from
    // x = -5.0114… to just under 5.0114…. -5.01 and 5.01 fall in columns 0 and 436 (0.064,
    // 436.936), -5.02 and 5.02 beyond (-0.372, 437.372).
    QTest::newRow("areaplot: bounds less than half a pixel beyond the edges")
        << "areaplot" << QStringList{"1", "0", "0", "-5.01", "5.01"}
        << parabola("1", "0", "0") +
               "Красные вертикальные линии отмечают границы интегрирования x0 = -5.01 и "
               "xn = 5.01.";
    // Together with the row before, this pins the limit between 5.01 and 5.02 at both edges,
    // although the text itself speaks of -5 to 5.
    QTest::newRow("areaplot: bounds more than half a pixel beyond the edges")
        << "areaplot" << QStringList{"1", "0", "0", "-5.02", "5.02"}
        << parabola("1", "0", "0") +
               "Границы интегрирования x0 = -5.02 и xn = 5.02 лежат за пределами графика "
               "(x от -5 до 5).";
    // x² = 4 gives -2 and 2, both on the canvas.
    QTest::newRow("crossplot: two meeting points")
        << "crossplot" << QStringList{"1", "0", "0", "0", "4"}
        << parabola("1", "0", "0") + line("0", "4") +
               "Прямая и парабола пересекаются в точках x1 = -2 и x2 = 2, отмеченных красными "
               "вертикальными линиями.";
    QTest::newRow("crossplot: both meeting points beyond the canvas")
        << "crossplot" << QStringList{"1", "0", "0", "0", "100"}
        << parabola("1", "0", "0") + line("0", "100") +
               "Прямая и парабола пересекаются в точках x1 = -10 и x2 = 10, которые лежат за "
               "пределами графика (x от -5 до 5).";
    // x² + 8x − 20 = (x + 10)(x − 2): with a = 1 the smaller root comes first, with a = -1
    // the larger.
    QTest::newRow("crossplot: first meeting point beyond the canvas")
        << "crossplot" << QStringList{"1", "8", "-20", "0", "0"}
        << parabola("1", "8", "-20") + line("0", "0") +
               "Прямая и парабола пересекаются в точках x1 = -10 и x2 = 2. Красная вертикальная "
               "линия отмечает точку x2 = 2, а точка x1 = -10 лежит за пределами графика "
               "(x от -5 до 5).";
    // D = 64 + 80 = 144 and √D = 12, so the roots are (8 − 12)/(−2) = 2 and (8 + 12)/(−2) = −10,
    // in that order. The sentence about the mark must follow the numbering and not the position.
    QTest::newRow("crossplot: second meeting point beyond the canvas")
        << "crossplot" << QStringList{"-1", "-8", "20", "0", "0"}
        << parabola("-1", "-8", "20") + line("0", "0") +
               "Прямая и парабола пересекаются в точках x1 = 2 и x2 = -10. Красная вертикальная "
               "линия отмечает точку x1 = 2, а точка x2 = -10 лежит за пределами графика "
               "(x от -5 до 5).";
    // D = 16, so x1 = (0 − 4)/(−2) = 2 and x2 = −2. Sorting the points by x would break this row.
    QTest::newRow("crossplot: downward parabola, points in its order")
        << "crossplot" << QStringList{"-1", "0", "4", "0", "0"}
        << parabola("-1", "0", "4") + line("0", "0") +
               "Прямая и парабола пересекаются в точках x1 = 2 и x2 = -2, отмеченных красными "
               "вертикальными линиями.";
    // x² + 2x + 1 = (x + 1)², so D = 4 − 4 = 0 and a single point is named, without a number.
    QTest::newRow("crossplot: tangent")
        << "crossplot" << QStringList{"1", "2", "1", "0", "0"}
        << parabola("1", "2", "1") + line("0", "0") +
               "Прямая касается параболы в точке x = -1, отмеченной красной вертикальной линией.";
    // (x − 7)² = x² − 14x + 49.
    QTest::newRow("crossplot: tangent beyond the canvas")
        << "crossplot" << QStringList{"1", "-14", "49", "0", "0"}
        << parabola("1", "-14", "49") + line("0", "0") +
               "Прямая касается параболы в точке x = 7, которая лежит за пределами графика "
               "(x от -5 до 5).";
    // By hand: b − k = 1 − 2⁻²⁶, c − m = 1 − 2⁻²⁵ and 4a = 1, so D = (1 − 2⁻²⁶)² − (1 − 2⁻²⁵) =
    // 2⁻⁵², not 0: the curves cross twice. √D = 2⁻²⁶, so the roots (−(1 − 2⁻²⁶) ∓ 2⁻²⁶)·2 are −2
    // and −2 + 2⁻²⁴, halfway between the singles −2 and −2 + 2⁻²³: both round to −2.
    QTest::newRow("crossplot: two meeting points that are the same single")
        << "crossplot"
        << QStringList{"0.25", "1", "1", "1.4901161193847656e-08", "2.9802322387695312e-08"}
        << parabola("0.25", "1", "1") + line("1.490116e-08", "2.980232e-08") +
               "Прямая и парабола пересекаются в точках x1 = -2 и x2 = -2, отмеченных красными "
               "вертикальными линиями.";
    // D = 0 − 4 is negative, and the text ends without naming a point.
    QTest::newRow("crossplot: no meeting point")
        << "crossplot" << QStringList{"1", "0", "1", "0", "0"}
        << parabola("1", "0", "1") + line("0", "0") + "Прямая и парабола не пересекаются.";
    // x = 2x + 1 gives x = -1. With a = 0 the quadratic formula would divide by zero, so this case
    // has its own wording.
    QTest::newRow("crossplot: a = 0, two lines meet once")
        << "crossplot" << QStringList{"0", "1", "0", "2", "1"}
        << parabola("0", "1", "0") + line("2", "1") +
               "При a = 0 парабола тоже прямая: прямые пересекаются в одной точке x = -1, "
               "отмеченной красной вертикальной линией.";
    // 0 = 3x + 1 gives -1/3, shown to seven digits.
    QTest::newRow("crossplot: a = 0, one meeting point of seven digits")
        << "crossplot" << QStringList{"0", "0", "0", "3", "1"}
        << parabola("0", "0", "0") + line("3", "1") +
               "При a = 0 парабола тоже прямая: прямые пересекаются в одной точке "
               "x = -0.3333333, отмеченной красной вертикальной линией.";
    // x + 1e30 = 0 at x = -1e30, rounded to a single.
    QTest::newRow("crossplot: a = 0, meeting point beyond the canvas")
        << "crossplot" << QStringList{"0", "1", "1e30", "0", "0"}
        << parabola("0", "1", "1e+30") + line("0", "0") +
               "При a = 0 парабола тоже прямая: прямые пересекаются в одной точке x = -1e+30, "
               "которая лежит за пределами графика (x от -5 до 5).";
    // Equal slopes, b = k = 1, but different constants, 2 and 3.
    QTest::newRow("crossplot: a = 0, parallel lines")
        << "crossplot" << QStringList{"0", "1", "2", "1", "3"}
        << parabola("0", "1", "2") + line("1", "3") +
               "При a = 0 парабола тоже прямая: две прямые параллельны и не пересекаются.";
    // Slope and constant both agree, so each point is shared and there is none to name.
    QTest::newRow("crossplot: a = 0, one line twice")
        << "crossplot" << QStringList{"0", "1", "2", "1", "2"}
        << parabola("0", "1", "2") + line("1", "2") +
               "При a = 0 парабола тоже прямая: две прямые совпадают.";
    // The curves meet at -1 and 1, well within the canvas, but D = 4 · 2e38 · 2e38 = 1.6e77 does
    // not fit a single. The text must give that reason and name no points.
    QTest::newRow("crossplot: discriminant beyond the single range")
        << "crossplot" << QStringList{"2e38", "0", "-2e38", "0", "0"}
        << parabola("2e+38", "0", "-2e+38") + line("0", "0") +
               "Прямая и парабола пересекаются, но точки пересечения нельзя вычислить в пределах "
               "допустимых чисел: дискриминант D больше 3.4028235e+38.";
    // 1e-45 rounds to the smallest positive single, 1.401298e-45. D = 1 is harmless here, but the
    // roots are 0 and 1/a, about 7e44, which is beyond the single range. One such root is enough
    // for neither to be given.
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
        // insert() adds at the cursor, so without clearing the new text would join the 3 left from
        // the earlier graph.
        box->clear();
        box->insert(texts[i]);
    }
    window.graph();
    // Compared before the description: had the texts been refused, the description would still be
    // that of the earlier graph, and this failure shows the cause.
    QCOMPARE(catcher.texts, QStringList());
    QCOMPARE(canvasText(window, QAccessible::Description), description);
    QCOMPARE(canvasText(window, QAccessible::Name), "График");
}

void TestAccessibility::shouldSayAMarkIsOnTheCanvasExactlyWhenItIsDrawn_data()
{
    QTest::addColumn<QString>("bound");
    QTest::addColumn<bool>("onCanvas");

    // By hand, as above: the column (x + 5)·43.6 + 0.5 must be in [0, 437).
    QTest::newRow("left of the first column") << "-5.02" << false;
    QTest::newRow("first column, beyond x = -5") << "-5.01" << true;
    // The column is 0 · 43.6 + 0.5 = 0.5, within the first one.
    QTest::newRow("left edge") << "-5" << true;
    // 10 · 43.6 + 0.5 = 436.5, within the last column, 436.
    QTest::newRow("right edge") << "5" << true;
    QTest::newRow("last column, beyond x = 5") << "5.01" << true;
    QTest::newRow("right of the last column") << "5.02" << false;
    QTest::newRow("far out") << "1e21" << false;
}

void TestAccessibility::shouldSayAMarkIsOnTheCanvasExactlyWhenItIsDrawn()
{
    QFETCH(QString, bound);
    QFETCH(bool, onCanvas);

    // The parabola y = 100 lies above the canvas: whatever is red is the bounds' mark.
    ProgramWindow window("areaplot");
    QVERIFY(window.show(ProgramWindow::Exposed));
    // The same value for both bounds puts both marks on the canvas or both off it. With one on
    // each side the description would use the singular, and neither phrase looked for below would
    // occur.
    window.type({"0", "0", "100", bound, bound});
    window.graph();
    const QImage &image = window.scene().image();
    bool red = false;
    // Both loops stop at the first opaque pure red pixel; a blended shade of red would not count.
    for (int y = 0; y < image.height() && !red; ++y)
        for (int x = 0; x < image.width() && !red; ++x)
            red = image.pixel(x, y) == 0xffff0000;
    QCOMPARE(red, onCanvas);
    const QString description = canvasText(window, QAccessible::Description);
    // With the next check, requires exactly one of the two sentences, in agreement with the
    // pixels.
    QVERIFY2(description.contains("Красные вертикальные линии отмечают") == onCanvas,
             qPrintable(description));
    QVERIFY2(description.contains("лежат за пределами графика") == !onCanvas,
             qPrintable(description));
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
    window.typeFilled({"1", "0", "0", "0", "2"}, "0");
    window.graph();
    const QString drawn = canvasText(window, QAccessible::Description);
    // Without this check the comparisons below would also hold if the first graph had never been
    // drawn and the text had stayed the same throughout.
    QVERIFY2(drawn.contains("a = 1, b = 0, c = 0"), qPrintable(drawn));

    // The x in the third box is not a number, so the graph command must refuse with one message.
    // The first two values differ from those drawn, so a description updated from the boxes before
    // the refusal would show.
    window.typeFilled({"5", "5", "x"}, "5");
    {
        MessageCatcher catcher;
        window.graph();
        QCOMPARE(catcher.texts.size(), 1);
    }
    QCOMPARE(canvasText(window, QAccessible::Description), drawn);
    // The boxes still hold the refused texts; the area command must leave the description alone as
    // well.
    window.area();
    QCOMPARE(canvasText(window, QAccessible::Description), drawn);
}

// These tests show widgets and move the focus, so they need the full application object that
// QTEST_MAIN creates.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
