// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/programwindow.h"
#include "support/referencetable.h"

#include "core/document/graphreader.h"
#include "core/drawing/graph.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <map>

// Reading values off the graph: the readout beside the pointer, the notable points it snaps
// to, checked against the exact reference (tests/reference/points.tsv), the keyboard's
// trace with what screen readers hear of it, and that none of it leaves the window.
class TestReadout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void shouldOfferTheReferencePoints_data();
    void shouldOfferTheReferencePoints();
    void shouldSnapThePointerToTheReferencePoints_data();
    void shouldSnapThePointerToTheReferencePoints();
    void shouldShowTheCoordinatesOffTheCurves_data();
    void shouldShowTheCoordinatesOffTheCurves();
    void shouldFollowTheCurveNearThePointer_data();
    void shouldFollowTheCurveNearThePointer();
    void shouldTraceWithTheKeys_data();
    void shouldTraceWithTheKeys();
    void shouldSayThereIsNothingToTrace();
    void shouldFollowUndoClearAndANewGraphAtOnce();
    void shouldLeaveTheCanvasKeysAndTheBoxesTheirMeaning();
    void shouldKeepTheReadoutOutOfTheCopiedPicture();
    void shouldPutTheReadoutAwayForTheContextMenu();
    void shouldSitOnTheCurvesDevicePixels();
};

namespace {

// The reference's names of the kinds of points.
QString referenceName(PointKind kind)
{
    switch (kind) {
    case PointKind::Root:
        return QStringLiteral("root");
    case PointKind::Vertex:
        return QStringLiteral("vertex");
    case PointKind::YAxis:
        return QStringLiteral("y axis");
    case PointKind::LowerBound:
        return QStringLiteral("x0");
    case PointKind::UpperBound:
        return QStringLiteral("xn");
    case PointKind::Meeting:
        return QStringLiteral("meeting");
    }
    return {};
}

QString unquoted(const QString &text)
{
    return text.mid(1, text.size() - 2);
}

// The reference's points of the graph of that name: kinds, x, y, grid or off, text.
QList<QStringList> referencePoints(const QString &graph)
{
    QList<QStringList> points;
    for (const QStringList &row : Reference::rows(QStringLiteral("point"), POINTS_TABLE))
        if (row[0] == graph)
            points << row.mid(2);
    return points;
}

// Rows of the reference's graphs: program, name, what is typed.
void addReferenceGraphs()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("graph");
    QTest::addColumn<QStringList>("typed");
    for (const QStringList &row : Reference::rows(QStringLiteral("graph"), POINTS_TABLE))
        QTest::newRow(qPrintable(row[0] + ", " + row[1]))
            << row[0] << row[1] << row[2].split(QLatin1Char(' '));
}

GraphInputs inputsOf(const PlotProgram &program, const QStringList &typed)
{
    GraphInputs inputs;
    int i = 0;
    for (const ControlSpec &spec : program.layout)
        if (spec.role == ControlSpec::Input)
            inputs.set(QString::fromLatin1(spec.quantity),
                       TextToSingle(typed.at(i++), QLocale::c()).value);
    return inputs;
}

// The window with a graph of typed drawn, shown and active.
std::unique_ptr<ProgramWindow> drawn(const QString &program, const QStringList &typed)
{
    auto window = std::make_unique<ProgramWindow>(program);
    if (!window->show(ProgramWindow::Active))
        return nullptr;
    if (!typed.isEmpty()) {
        window->type(typed);
        window->graph();
    }
    return window;
}

// The map of the grid onto the canvas's drawing area.
WorldMap mapOf(const Picture *picture)
{
    return WorldMap(GridWindow(), picture->areaSize());
}

// Moves the pointer to a logical pixel of the drawing area.
void pointAt(Picture *picture, QPoint pixel)
{
    QTest::mouseMove(picture, picture->contentsRect().topLeft() + pixel);
}

QLabel *readout(const Picture *picture)
{
    return picture->findChild<QLabel *>(QStringLiteral("Readout"));
}

QString description(Picture *picture)
{
    return QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Description);
}

// What the canvas told screen readers since the last look. Qt's accessibility is active
// only with a platform bridge, which the offscreen platform has not (the AT-SPI test,
// tests/system/atspi.sh, hears the events themselves).
struct Announcements {
    explicit Announcements(Picture *picture) : spy(picture, &Picture::announced) {}
    int count() const { return int(spy.count()); }
    void clear() { spy.clear(); }
    QSignalSpy spy;
};

} // namespace

void TestReadout::initTestCase()
{
    prepareProgramWindows();
}

void TestReadout::shouldOfferTheReferencePoints_data()
{
    addReferenceGraphs();
}

// Each graph's points, their coordinates to the bit, which of them are offered, and what
// the readout says at each, as the exact reference has them.
void TestReadout::shouldOfferTheReferencePoints()
{
    QFETCH(QString, program);
    QFETCH(QString, graph);
    QFETCH(QStringList, typed);
    const PlotProgram &description = *plotProgramNamed(program);
    const GraphReading reading = description.makeGraph(inputsOf(description, typed))->reading();
    const QList<QStringList> expected = referencePoints(graph);
    QCOMPARE(int(reading.points.size()), int(expected.size()));
    const GraphReader reader(&reading, GridWindow(), QSize(437, 445));
    const std::vector<NotablePoint> offered = reader.offeredPoints();
    std::size_t next = 0;
    for (int i = 0; i < expected.size(); ++i) {
        const NotablePoint &point = reading.points[i];
        QStringList kinds;
        for (PointKind kind : point.kinds)
            kinds << referenceName(kind);
        QCOMPARE(kinds.join(QLatin1Char(',')), expected[i][0]);
        QCOMPARE(Reference::hex(point.at.x), expected[i][1]);
        QCOMPARE(Reference::hex(point.at.y), expected[i][2]);
        int curve = 0;
        while (!((point.curves >> curve) & 1u))
            ++curve;
        QCOMPARE(reader.atPoint(point, curve).text, unquoted(expected[i][4]));
        const bool onGrid = expected[i][3] == QLatin1String("grid");
        const bool isOffered = next < offered.size() && offered[next].at.x == point.at.x &&
                               offered[next].at.y == point.at.y;
        QCOMPARE(isOffered, onGrid);
        next += isOffered;
    }
    QCOMPARE(next, offered.size());
}

void TestReadout::shouldSnapThePointerToTheReferencePoints_data()
{
    addReferenceGraphs();
}

// The pointer on each offered point's pixel, or a few pixels beside it, snaps to it: the
// readout names it with the reference's text, and the marker sits on the point.
void TestReadout::shouldSnapThePointerToTheReferencePoints()
{
    QFETCH(QString, program);
    QFETCH(QString, graph);
    QFETCH(QStringList, typed);
    const auto window = drawn(program, typed);
    QVERIFY(window);
    Picture *picture = window->picture();
    const WorldMap map = mapOf(picture);
    // The texts of the points on each pixel: where two share one, either may be shown.
    std::map<std::pair<int, int>, QStringList> texts;
    const QList<QStringList> points = referencePoints(graph);
    for (const QStringList &point : points)
        if (point[3] == QLatin1String("grid")) {
            const QPoint at =
                *map.toPixel(Reference::single(point[1]), Reference::single(point[2]));
            texts[{at.x(), at.y()}] << unquoted(point[4]);
        }
    int checked = 0;
    for (const auto &[pixel, shared] : texts) {
        const QPoint at(pixel.first, pixel.second);
        for (const QPoint beside : {QPoint(0, 0), QPoint(2, -2)}) {
            pointAt(picture, at + beside);
            QVERIFY(readout(picture)->isVisible());
            QVERIFY2(shared.contains(readout(picture)->text()),
                     qPrintable(readout(picture)->text() + " | " + shared.join(" | ")));
        }
        ++checked;
    }
    QVERIFY(checked > 0);
}

void TestReadout::shouldShowTheCoordinatesOffTheCurves_data()
{
    // The drawing area is 437 × 445 pixels: 43.6 pixels to a unit across, 27.75 down, the
    // grid's edges on the centres of the outer pixels; two decimals tell pixels apart.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("text");
    const QStringList none;
    const QStringList parabola{"1", "0", "-4", "-1", "2"};
    for (const QString &program : programs) {
        const auto row = [&](const char *name, const QStringList &typed, QPoint pixel,
                             const char *text) {
            QTest::addRow("%s, %s", qPrintable(program), name)
                << program << typed << pixel << QString::fromUtf8(text);
        };
        row("top left corner", none, {0, 0}, "x = -5.00; y = 8.00");
        row("bottom right corner", none, {436, 444}, "x = 5.00; y = -8.00");
        row("the origin, no minus zero", none, {218, 222}, "x = 0.00; y = 0.00");
        row("just left of and below the origin", none, {217, 223}, "x = -0.02; y = -0.04");
        row("one pixel in", none, {1, 1}, "x = -4.98; y = 7.96");
        row("far from the curves", parabola, {20, 420}, "x = -4.54; y = -7.14");
    }
}

// Away from the curves, the readout gives the world point under the pointer in the grid's
// units; with no graph drawn it gives nothing else.
void TestReadout::shouldShowTheCoordinatesOffTheCurves()
{
    QFETCH(QString, program);
    QFETCH(QStringList, typed);
    QFETCH(QPoint, pixel);
    QFETCH(QString, text);
    const auto window = drawn(program, typed);
    QVERIFY(window);
    Picture *picture = window->picture();
    QCOMPARE(picture->areaSize(), QSize(437, 445));
    QVERIFY(!readout(picture)->isVisible());
    pointAt(picture, pixel);
    QVERIFY(readout(picture)->isVisible());
    QCOMPARE(readout(picture)->text(), text);
    // The pointer leaving the canvas takes the readout with it.
    QTest::mouseMove(window->form(), QPoint(2, 2));
    QVERIFY(!readout(picture)->isVisible());
}

void TestReadout::shouldFollowTheCurveNearThePointer_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPoint>("beside");
    QTest::addColumn<QPoint>("away");
    QTest::addColumn<QString>("text");
    // f(1.5) = 2.25 − 4, f(-2.5) = 6.25 − 9 and g(-3.5) = -1.75 + 4 by hand; the abscissa
    // shown is the roundest one in the curve's pixel. A few pixels beside the curve the
    // readout follows the curve's nearest pixel.
    QTest::newRow("areaplot, on the parabola")
        << "areaplot" << QStringList{"1", "0", "-4", "-1", "2"} << QPointF(1.5, -1.75)
        << QPoint(0, -3) << QPoint(0, 25) << "x = 1.5; f(x) = -1.75";
    // Where the curve is steep, its pixels lie apart: on one of them.
    QTest::newRow("areaplot, a steep parabola, f(0.7) = 50·0.49 - 20 at the single 0.69999999")
        << "areaplot" << QStringList{"50", "0", "-20", "-1", "1"} << QPointF(0.7, 4.5)
        << QPoint(0, 0) << QPoint(25, 0) << "x = 0.7; f(x) = 4.499999";
    QTest::newRow("areaplot, negative values")
        << "areaplot" << QStringList{"1", "0", "-9", "0", "1"} << QPointF(-2.5, -2.75)
        << QPoint(2, 2) << QPoint(0, 25) << "x = -2.5; f(x) = -2.75";
    QTest::newRow("crossplot, on the parabola")
        << "crossplot" << QStringList{"1", "0", "-4", "0", "4"} << QPointF(1.5, -1.75)
        << QPoint(-1, 3) << QPoint(0, 25) << "x = 1.5; f(x) = -1.75";
    QTest::newRow("crossplot, on the line")
        << "crossplot" << QStringList{"1", "0", "-4", "0.5", "4"} << QPointF(-3.5, 2.25)
        << QPoint(0, 3) << QPoint(0, 25) << "x = -3.5; g(x) = 2.25";
}

// Near the last graph's curve the readout follows the curve, on the pixel of the curve and
// a few pixels off it.
void TestReadout::shouldFollowTheCurveNearThePointer()
{
    QFETCH(QString, program);
    QFETCH(QStringList, typed);
    QFETCH(QPointF, point);
    QFETCH(QPoint, beside);
    QFETCH(QPoint, away);
    QFETCH(QString, text);
    const auto window = drawn(program, typed);
    QVERIFY(window);
    Picture *picture = window->picture();
    const QPoint at = *mapOf(picture).toPixel(point.x(), point.y());
    pointAt(picture, at);
    QCOMPARE(readout(picture)->text(), text);
    pointAt(picture, at + beside);
    const auto curveOf = [](const QString &readout) { return readout.section("; ", 1, 1).left(5); };
    QCOMPARE(curveOf(readout(picture)->text()), curveOf(text));
    // Far enough off, only the coordinates.
    pointAt(picture, at + away);
    QVERIFY2(readout(picture)->text().contains("; y = "), qPrintable(readout(picture)->text()));
}

void TestReadout::shouldTraceWithTheKeys_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("texts");
    // Whether each key is the trace's, and so announced once, or left to the window.
    QTest::addColumn<QString>("taken");
    // The column of pixel c holds the abscissas from -5 + (c - 0.5)/43.6 to
    // -5 + (c + 0.5)/43.6; the middle one, 218, holds 0. Values by hand; the notable points'
    // texts are the reference's.
    QTest::newRow("areaplot") << "areaplot" << QStringList{"1", "0", "-4", "-1", "2"}
                              << QStringList{"Right", "Right",  "Shift+Right", "Left",
                                             "Home",  "End",    "PgUp",        "PgUp",
                                             "PgUp",  "PgDown", "Up",          "Escape"}
                              << QStringList{"x = 0; f(x) = -4; вершина, пересечение с осью y",
                                             "x = 0.02; f(x) = -3.9996",
                                             "x = 0.25; f(x) = -3.9375",
                                             "x = 0.23; f(x) = -3.9471",
                                             "x = -5; f(x) = 21",
                                             "x = 5; f(x) = 21",
                                             "x = 2; f(x) = 0; корень, xn",
                                             "x = 0; f(x) = -4; вершина, пересечение с осью y",
                                             "x = -1; f(x) = -3; x0",
                                             "x = 0; f(x) = -4; вершина, пересечение с осью y",
                                             "x = 0; f(x) = -4; вершина, пересечение с осью y",
                                             ""}
                              << "111111111101";
    QTest::newRow("crossplot") << "crossplot" << QStringList{"1", "0", "0", "0", "4"}
                               << QStringList{"Left",       "Down", "PgDown", "PgDown",
                                              "Shift+Left", "Up",   "PgUp",   "Escape"}
                               << QStringList{"x = 0; f(x) = 0; корень, вершина",
                                              "x = 0; g(x) = 4",
                                              "x = 2; f(x) = 4; g(x) = 4; точка пересечения",
                                              "x = 2; f(x) = 4; g(x) = 4; точка пересечения",
                                              "x = 1.77; g(x) = 4",
                                              "x = 1.77; f(x) = 3.1329",
                                              "x = 0; f(x) = 0; корень, вершина",
                                              ""}
                               << "11111111";
}

// On the focused canvas the keys move the trace along the curve, and after each move
// screen readers hear the readout as the canvas's description, with the change announced;
// Escape gives the canvas its description back.
void TestReadout::shouldTraceWithTheKeys()
{
    QFETCH(QString, program);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, texts);
    QFETCH(QString, taken);
    const auto window = drawn(program, typed);
    QVERIFY(window);
    Picture *picture = window->picture();
    const QString graphDescription = description(picture);
    picture->setFocus(Qt::TabFocusReason);
    Announcements announcements(picture);
    for (int i = 0; i < keys.size(); ++i) {
        announcements.clear();
        const QKeySequence key = QKeySequence::fromString(keys[i]);
        QTest::keyClick(picture, Qt::Key(key[0].key()), key[0].keyboardModifiers());
        QCOMPARE(picture->readoutText(), texts[i]);
        QCOMPARE(readout(picture)->isVisible(), !texts[i].isEmpty());
        QCOMPARE(description(picture), texts[i].isEmpty() ? graphDescription : texts[i]);
        QVERIFY2(announcements.count() == (taken[i] == QLatin1Char('1')), qPrintable(keys[i]));
        if (announcements.count() == 1)
            QCOMPARE(announcements.spy.first().first().toString(), description(picture));
    }
}

// With no graph, a trace key says that there is nothing to trace.
void TestReadout::shouldSayThereIsNothingToTrace()
{
    for (const QString &program : programs) {
        const auto window = drawn(program, {});
        QVERIFY(window);
        Picture *picture = window->picture();
        picture->setFocus(Qt::TabFocusReason);
        Announcements announcements(picture);
        QTest::keyClick(picture, Qt::Key_Right);
        QCOMPARE(description(picture), GraphReader::nothingToTrace());
        QCOMPARE(readout(picture)->text(), GraphReader::nothingToTrace());
        QCOMPARE(announcements.count(), 1);
    }
}

// Undo, clear and a new graph move the trace to the last graph, or hide it, at once, and
// so do they the pointer's readout.
void TestReadout::shouldFollowUndoClearAndANewGraphAtOnce()
{
    for (const QString &program : programs) {
        const auto window = drawn(program, {"1", "0", "-4", "-1", "2"});
        QVERIFY(window);
        window->type({"1", "0", "-3", "-1", "2"});
        window->graph();
        Picture *picture = window->picture();
        picture->setFocus(Qt::TabFocusReason);
        QTest::keyClick(picture, Qt::Key_End); // x = 5: f(5) = 22, and 21 before
        QCOMPARE(picture->readoutText(), "x = 5; f(x) = 22");
        Announcements announcements(picture);
        QTest::keyClick(picture, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(picture->readoutText(), "x = 5; f(x) = 21");
        QCOMPARE(description(picture), "x = 5; f(x) = 21");
        QCOMPARE(announcements.count(), 1);
        QTest::keyClick(picture, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(picture->readoutText(), QString());
        QVERIFY(!picture->tracing());
        QCOMPARE(description(picture), picture->accessibleDescription());
        // The pointer's readout: the coordinates of (0, -4), then the vertex there once a
        // graph is drawn, and the coordinates again once it is cleared.
        pointAt(picture, *mapOf(picture).toPixel(0.0, -4.0));
        QCOMPARE(picture->readoutText(), "x = 0.00; y = -4.00");
        window->type({"1", "0", "-4", "-1", "2"});
        window->button("Command1")->click();
        QVERIFY2(picture->readoutText().startsWith("x = 0; f(x) = -4; вершина"),
                 qPrintable(picture->readoutText()));
        command(*window, "clearGraph")->trigger();
        QCOMPARE(picture->readoutText(), "x = 0.00; y = -4.00");
    }
}

// The trace takes no key from the window or a text box: Ctrl+C copies, Ctrl+Z takes the
// graph back and Tab leaves the canvas, which hides the trace; in a box the keys move the
// cursor.
void TestReadout::shouldLeaveTheCanvasKeysAndTheBoxesTheirMeaning()
{
    for (const QString &program : programs) {
        const auto window = drawn(program, {"1", "0", "-4", "-1", "2"});
        QVERIFY(window);
        Picture *picture = window->picture();
        picture->setFocus(Qt::TabFocusReason);
        QTest::keyClick(picture, Qt::Key_Right);
        QVERIFY(picture->tracing());
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(picture, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->image().isNull(), false);
        QTest::keyClick(picture, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(int(picture->document()->records().size()), 0);
        QCOMPARE(picture->readoutText(), QString());
        window->graph();
        picture->setFocus(Qt::TabFocusReason);
        QTest::keyClick(picture, Qt::Key_Right);
        QVERIFY(picture->tracing());
        QTest::keyClick(picture, Qt::Key_Tab);
        QVERIFY(!picture->hasFocus());
        QVERIFY(!picture->tracing());
        QVERIFY(!readout(picture)->isVisible());
        QLineEdit *box = window->box("Text1");
        box->setFocus(Qt::TabFocusReason);
        box->setCursorPosition(1);
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown,
                                  Qt::Key_Down, Qt::Key_Escape})
            QTest::keyClick(box, key);
        QCOMPARE(box->cursorPosition(), 0);
        QVERIFY(!readout(picture)->isVisible());
        QVERIFY(!picture->tracing());
    }
}

// The readout and the marker are on the screen, but the copied picture is the document's:
// the same with them as without.
void TestReadout::shouldKeepTheReadoutOutOfTheCopiedPicture()
{
    for (const QString &program : programs) {
        const auto window = drawn(program, {"1", "0", "-4", "-1", "2"});
        QVERIFY(window);
        Picture *picture = window->picture();
        const QImage screenBefore = shown(*window);
        command(*window, "copyGraph")->trigger();
        const QImage copiedBefore = QGuiApplication::clipboard()->image();
        const QImage sceneBefore = window->scene().shownImage();
        pointAt(picture, *mapOf(picture).toPixel(1.5, -1.75));
        QVERIFY(readout(picture)->isVisible());
        QVERIFY(shown(*window) != screenBefore); // the marker and readout are there
        QGuiApplication::clipboard()->clear();
        command(*window, "copyGraph")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->image(), copiedBefore);
        QCOMPARE(window->scene().shownImage(), sceneBefore);
        QTest::mouseMove(window->form(), QPoint(2, 2));
        QCOMPARE(shown(*window), screenBefore);
    }
}

// The context menu stands where the readout was: the readout goes, and comes back once the
// pointer moves on, not at the place where it was put away.
void TestReadout::shouldPutTheReadoutAwayForTheContextMenu()
{
    const auto window = drawn("areaplot", {"1", "0", "-4", "-1", "2"});
    QVERIFY(window);
    Picture *picture = window->picture();
    const QPoint vertex = *mapOf(picture).toPixel(0.0, -4.0);
    pointAt(picture, vertex);
    QVERIFY(readout(picture)->isVisible());
    bool menuShown = false;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activePopupWidget());
        menuShown = true;
        QApplication::activePopupWidget()->close();
    });
    const QPoint at = picture->contentsRect().topLeft() + vertex;
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, picture->mapToGlobal(at));
    QApplication::sendEvent(picture, &menu);
    QTRY_VERIFY(menuShown);
    QVERIFY(!readout(picture)->isVisible());
    pointAt(picture, vertex);
    QVERIFY(!readout(picture)->isVisible());
    command(*window, "undoGraph")->trigger();
    QVERIFY(!readout(picture)->isVisible());
    pointAt(picture, vertex + QPoint(1, 0));
    QCOMPARE(readout(picture)->text(), "x = 0.02; y = -4.00");
}

// At any scale factor the marker's middle covers device pixels that the curve painted.
void TestReadout::shouldSitOnTheCurvesDevicePixels()
{
    for (const QString &program : programs) {
        const auto window = drawn(program, {"0.3", "-1", "-4", "-1", "2"});
        QVERIFY(window);
        Picture *picture = window->picture();
        const QImage plain = shown(*window);
        picture->setFocus(Qt::TabFocusReason);
        int checked = 0;
        for (int step = 0; step < 12; ++step) {
            QTest::keyClick(picture, Qt::Key_Right, Qt::ShiftModifier);
            const QImage marked = shown(*window);
            // The marker's colour, where it is exact: its middle and the ring's full pixels.
            constexpr QRgb marker = 0xff0050c8;
            QPointF sum;
            int count = 0;
            for (int y = 0; y < marked.height(); ++y)
                for (int x = 0; x < marked.width(); ++x)
                    if (marked.pixel(x, y) == marker && plain.pixel(x, y) != marker) {
                        sum += QPointF(x, y);
                        ++count;
                    }
            if (count == 0)
                continue; // the curve beyond the drawing area
            const QPointF centre = sum / count;
            const qreal reach = picture->devicePixelRatioF();
            int middle = 0;
            for (int y = int(centre.y() - reach); y <= int(centre.y() + reach) + 1; ++y)
                for (int x = int(centre.x() - reach); x <= int(centre.x() + reach) + 1; ++x)
                    if (marked.valid(x, y) && marked.pixel(x, y) == marker &&
                        std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) <= reach) {
                        QCOMPARE(plain.pixel(x, y), 0xffff0000);
                        ++middle;
                    }
            QVERIFY(middle > 0);
            ++checked;
        }
        QVERIFY(checked >= 5);
    }
}

QTEST_MAIN(TestReadout)
#include "tst_readout.moc"
