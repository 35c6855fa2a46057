// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the windows paint: the tick labels on the canvas, the captions of labels and buttons,
// and the text of a warning, checked in rendered pixels against positions that follow from
// the layout and the fonts' metrics.

#include "support/programwindow.h"
#include "support/sketchgraph.h"
#include "support/testsupport.h"

#include "core/window/picture.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

// A pixel of text: much darker than the light window and button backgrounds.
bool isInk(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// The smallest rectangle holding every ink pixel of the image within the rows
// [top, bottom); empty when there is none.
QRect inkWithin(const QImage &image, int top, int bottom, int left = 0, int right = -1)
{
    if (right < 0)
        right = image.width();
    QRect ink;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
        for (int x = left; x < right; ++x)
            if (isInk(image.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

QString describe(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestPainting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareProgramWindows(); }
    void init() { failOnUnexpectedWarnings(); }

    void shouldPrintTickLabelsInTheCanvasFontBelowThePoint_data();
    void shouldPrintTickLabelsInTheCanvasFontBelowThePoint();
    void shouldLabelTheTicksOfTheWindowsGrid_data();
    void shouldLabelTheTicksOfTheWindowsGrid();
    void shouldShowMarkupInAWarningAsTyped_data() { addProgramRows(); }
    void shouldShowMarkupInAWarningAsTyped();
    void shouldPaintCaptionsCentredLineBelowLine_data();
    void shouldPaintCaptionsCentredLineBelowLine();
    void shouldPaintButtonCaptionsWrappedAndWhole_data();
    void shouldPaintButtonCaptionsWrappedAndWhole();
};

void TestPainting::shouldPrintTickLabelsInTheCanvasFontBelowThePoint_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("shown");

    // As the canvas writes numbers: a blank before a number that has no minus, one after.
    QTest::newRow("positive") << 3 << " 3 ";
    QTest::newRow("zero") << 0 << " 0 ";
    QTest::newRow("negative") << -4 << "-4 ";
    QTest::newRow("lowest tick") << -8 << "-8 ";
    QTest::newRow("two digits") << 12 << " 12 ";
}

void TestPainting::shouldPrintTickLabelsInTheCanvasFontBelowThePoint()
{
    QFETCH(int, number);
    QFETCH(QString, shown);

    SketchCanvas sketch;
    Picture &picture = sketch.picture();
    picture.resize(104, 104); // a drawing area of 100 × 100 inside the two-pixel frame
    picture.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picture));
    const QSize area = picture.areaSize();
    QCOMPARE(area, QSize(100, 100));
    const QPoint point(20, 30);
    sketch.draw([&](Canvas &canvas) {
        // World coordinates are the area's pixels: pixel centres 0 to 99.
        canvas.SetScale(0.0f, 0.0f, 99.0f, 99.0f);
        canvas.DrawPoint(point.x(), point.y());
        canvas.PrintNumber(number);
    });
    const QImage drawn = sketch.scene().image().copy(QRect(QPoint(0, 0), area));

    // MS Sans Serif 8 pt, which is Liberation Sans here; the text's top-left corner at the
    // point, so its baseline one ascent lower.
    QFont labels(QStringLiteral("Liberation Sans"));
    labels.setPointSizeF(8.0);
    QImage expected(area, drawn.format());
    expected.fill(Canvas::background);
    {
        QPainter painter(&expected);
        painter.fillRect(QRect(point, QSize(1, 1)), QColor(Canvas::foreground));
        painter.setPen(QColor(Canvas::foreground));
        painter.setFont(labels);
        painter.drawText(point + QPoint(0, QFontMetrics(labels, &expected).ascent()), shown);
    }
    QVERIFY(inkWithin(expected, 0, area.height()).height() > 3);
    QCOMPARE(inkWithin(drawn, 0, area.height()), inkWithin(expected, 0, area.height()));
    QCOMPARE(drawn, expected);
}

void TestPainting::shouldLabelTheTicksOfTheWindowsGrid_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QPoint>("tick");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QRect>("room");

    // Picture1 is 6615 × 6735 twips, 441 × 449 pixels; inside its two-pixel frame the area is
    // 437 × 445, x −5 … 5 across pixel centres 0 … 436 and y 8 … −8 down 0 … 444. A tick at
    // x = i stands at the pixel nearest (i + 5) · 43.6, one at y = j nearest (8 − j) · 27.75.
    // Each label is looked for below the x axis or right of the y axis, which are not ink of
    // it, where no curve of these graphs passes.
    const struct {
        const char *name;
        QPoint tick;
        const char *lead;
        const char *digits;
        QRect room;
    } ticks[] = {
        {"x = 3", {349, 222}, " ", "3", {349, 223, 30, 20}},
        {"x = -4", {44, 222}, "", "-4", {44, 223, 30, 20}},
        {"y = 4", {218, 111}, " ", "4", {219, 111, 30, 20}},
        {"y = -4", {218, 333}, "", "-4", {219, 333, 30, 20}},
    };
    // The curves that leave the ticks clear are worked out for these two programs.
    for (const QString &program : QStringList{"areaplot", "crossplot"})
        for (const auto &tick : ticks)
            QTest::addRow("%s, %s", qPrintable(program), tick.name)
                << program << tick.tick << tick.lead << tick.digits << tick.room;
}

void TestPainting::shouldLabelTheTicksOfTheWindowsGrid()
{
    QFETCH(QString, program);
    QFETCH(QPoint, tick);
    QFETCH(QString, lead);
    QFETCH(QString, digits);
    QFETCH(QRect, room);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    QCOMPARE(window.picture()->areaSize(), QSize(437, 445));
    // Curves far above or below the window, and red lines only at x = -1 and 1.
    window.type(program == "areaplot" ? QStringList{"1", "0", "20", "-1", "1"}
                                      : QStringList{"1", "0", "20", "0", "-20"});
    window.graph();
    QImage drawn = window.scene().image();
    QCOMPARE(drawn.devicePixelRatio(), 1.0);

    // The canvas font, MS Sans Serif 8 pt, is Liberation Sans here; the label's top-left
    // corner is at the tick, so its baseline one ascent lower.
    QFont labels(QStringLiteral("Liberation Sans"));
    labels.setPointSizeF(8.0);
    const QFontMetricsF metrics(labels, &drawn);
    const QRectF glyphs = metrics.tightBoundingRect(digits).translated(
        tick.x() + metrics.horizontalAdvance(lead), tick.y() + metrics.ascent());
    const QRect ink =
        inkWithin(drawn, room.top(), room.bottom() + 1, room.left(), room.right() + 1);
    const QString seen = QStringLiteral("ink %1, glyphs (%2,%3 to %4,%5)")
                             .arg(describe(ink))
                             .arg(glyphs.left())
                             .arg(glyphs.top())
                             .arg(glyphs.right())
                             .arg(glyphs.bottom());
    QVERIFY2(!ink.isEmpty(), qPrintable(seen));
    // Within a pixel each way: the faintest edges of the glyphs are not ink.
    QVERIFY2(std::abs(ink.left() - glyphs.left()) <= 1, qPrintable(seen));
    QVERIFY2(std::abs(ink.right() + 1 - glyphs.right()) <= 1, qPrintable(seen));
    QVERIFY2(std::abs(ink.top() - glyphs.top()) <= 1, qPrintable(seen));
    QVERIFY2(std::abs(ink.bottom() + 1 - glyphs.bottom()) <= 1, qPrintable(seen));
}

void TestPainting::shouldShowMarkupInAWarningAsTyped()
{
    QFETCH(QString, program);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    window.type({"<b>1</b>", "0", "9", "-1", "1"});

    // Looks into the box while it is open, then closes it as a user would.
    bool seen = false;
    Qt::TextFormat format = Qt::RichText;
    QString shown;
    QTimer look;
    connect(&look, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            seen = true;
            format = label->textFormat();
            shown = label->text();
        }
        box->done(QMessageBox::Ok);
    });
    look.start(5);
    window.graph();
    look.stop();

    QVERIFY(seen);
    QVERIFY2(shown.contains("«<b>1</b>»"), qPrintable(shown));
    QCOMPARE(format, Qt::PlainText);
}

void TestPainting::shouldPaintCaptionsCentredLineBelowLine_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("lines");

    // The lines as the captions break where they are wider than their labels. A blank that
    // ends a caption counts in its width, as in the design.
    QTest::newRow("areaplot formula")
        << "areaplot"
        << "Label1"
        << QStringList{"График квадратичной функции:", "f(x)=          x^2 +            x +"};
    QTest::newRow("areaplot area") << "areaplot"
                                   << "Label2" << QStringList{"Площадь", "фигуры"};
    QTest::newRow("areaplot bounds") << "areaplot"
                                     << "Label7" << QStringList{"Границы интегрирования"};
    QTest::newRow("crossplot parabola")
        << "crossplot"
        << "Label1"
        << QStringList{"График квадратичной функции: f(x)=          x^2 +            x +"};
    QTest::newRow("crossplot line")
        << "crossplot"
        << "Label3" << QStringList{"График линейной функции: g(x) =          x + "};
}

void TestPainting::shouldPaintCaptionsCentredLineBelowLine()
{
    QFETCH(QString, program);
    QFETCH(QString, label);
    QFETCH(QStringList, lines);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    auto *caption = window.form()->findChild<QLabel *>(label);
    QVERIFY(caption);
    const QImage painted = caption->grab().toImage();
    QCOMPARE(painted.devicePixelRatio(), 1.0);

    // Each line is centred across the label; the first starts at its top edge and each next
    // one a font's height (ascent and descent, no leading) lower.
    const QFontMetricsF metrics(caption->font(), caption);
    const double width = caption->contentsRect().width();
    QVERIFY(lines.size() * metrics.height() <= caption->height());
    for (int i = 0; i < lines.size(); ++i) {
        const double top = i * metrics.height();
        const double left = (width - metrics.horizontalAdvance(lines[i])) / 2;
        const QRectF glyphs =
            metrics.tightBoundingRect(lines[i].trimmed()).translated(left, top + metrics.ascent());
        // Within two pixels up and down and four across: the faintest edges of the glyphs
        // are not ink, and the slant of an italic last glyph is counted more widely.
        const QRect ink =
            inkWithin(painted, int(std::floor(top)), int(std::floor(top + metrics.height())));
        const QString seen = QStringLiteral("line %1: ink %2, glyphs (%3,%4 to %5,%6)")
                                 .arg(i + 1)
                                 .arg(describe(ink))
                                 .arg(glyphs.left())
                                 .arg(glyphs.top())
                                 .arg(glyphs.right())
                                 .arg(glyphs.bottom());
        QVERIFY2(!ink.isEmpty(), qPrintable(seen));
        QVERIFY2(std::abs(ink.left() - glyphs.left()) <= 4, qPrintable(seen));
        QVERIFY2(std::abs(ink.right() + 1 - glyphs.right()) <= 4, qPrintable(seen));
        QVERIFY2(std::abs(ink.top() - glyphs.top()) <= 2, qPrintable(seen));
        QVERIFY2(std::abs(ink.bottom() + 1 - glyphs.bottom()) <= 2, qPrintable(seen));
    }
}

void TestPainting::shouldPaintButtonCaptionsWrappedAndWhole_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("lines");

    for (const QString &program : programs) {
        QTest::addRow("%s graph", qPrintable(program)) << program << "Command1" << 2;
        QTest::addRow("%s area", qPrintable(program)) << program << "Command4" << 2;
        QTest::addRow("%s quit", qPrintable(program)) << program << "Command3" << 1;
    }
}

void TestPainting::shouldPaintButtonCaptionsWrappedAndWhole()
{
    QFETCH(QString, program);
    QFETCH(QString, button);
    QFETCH(int, lines);

    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    QPushButton *control = window.button(qPrintable(button));
    QVERIFY(control);
    const QImage painted = control->grab().toImage();
    QCOMPARE(painted.devicePixelRatio(), 1.0);

    // Where the style lets a button's caption go, inside its bevel.
    QStyleOptionButton option;
    option.initFrom(control);
    const QRect contents =
        control->style()->subElementRect(QStyle::SE_PushButtonContents, &option, control);
    QVERIFY(!contents.isEmpty());

    // The rows with ink fall into as many bands as the caption has lines.
    QList<QRect> bands;
    bool inBand = false;
    for (int y = contents.top(); y <= contents.bottom(); ++y) {
        const QRect row = inkWithin(painted, y, y + 1, contents.left(), contents.right() + 1);
        if (row.isEmpty()) {
            inBand = false;
            continue;
        }
        if (!inBand)
            bands.append(QRect());
        bands.last() |= row;
        inBand = true;
    }
    QStringList seen;
    for (const QRect &band : bands)
        seen << describe(band);
    const QString message = QStringLiteral("contents %1, ink %2")
                                .arg(describe(contents), seen.join(QStringLiteral(", ")));
    QVERIFY2(bands.size() == lines, qPrintable(message));
    for (const QRect &band : bands) {
        // Whole: no line runs into the edges, where a cut one ends.
        QVERIFY2(band.left() > contents.left() && band.right() < contents.right(),
                 qPrintable(message));
        // Centred across, within the rounding of half a pixel on each side and the bearings.
        const int leftRoom = band.left() - contents.left();
        const int rightRoom = contents.right() - band.right();
        QVERIFY2(std::abs(leftRoom - rightRoom) <= 3, qPrintable(message));
    }
    // And the bands stand wholly inside the contents, top and bottom included.
    QVERIFY2(bands.first().top() > contents.top() && bands.last().bottom() < contents.bottom(),
             qPrintable(message));
}

QTEST_MAIN(TestPainting)
#include "tst_painting.moc"
