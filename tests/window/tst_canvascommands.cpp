// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas under the user's control: the figure shaded by the area command, the last graph
// taken back, every graph taken back, and the shading option remembered. Pixels are checked
// against figures derived by hand from the design's world window.

#include "support/messagecatcher.h"
#include "support/programwindow.h"
#include "support/testsupport.h"

#include "core/drawing/graphdescription.h"
#include "core/export/graphexport.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <cmath>

class TestCanvasCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareProgramWindows(); }
    void init();
    void cleanup();

    void shouldTintEveryPixelInsideTheFigureAndNoneOutside_data();
    void shouldTintEveryPixelInsideTheFigureAndNoneOutside();
    void shouldShadeNothingWithoutAShownArea_data();
    void shouldShadeNothingWithoutAShownArea();
    void shouldShadeAGraphOnce_data() { addProgramRows(); }
    void shouldShadeAGraphOnce();
    void shouldShadeTheSavedPicture_data() { addProgramRows(); }
    void shouldShadeTheSavedPicture();
    void shouldUndoToThePixelsBeforeTheLastGraph_data();
    void shouldUndoToThePixelsBeforeTheLastGraph();
    void shouldWorkFromTheGraphNowLast_data() { addProgramRows(); }
    void shouldWorkFromTheGraphNowLast();
    void shouldKeepCtrlZForTheTextBoxes_data() { addProgramRows(); }
    void shouldKeepCtrlZForTheTextBoxes();
    void shouldTakeAGraphBackWithCtrlZOnlyOnTheCanvas_data();
    void shouldTakeAGraphBackWithCtrlZOnlyOnTheCanvas();
    void shouldAskBeforeClearingMoreThanOneGraph_data();
    void shouldAskBeforeClearingMoreThanOneGraph();
    void shouldOfferTheCommandsOnlyWithAGraph_data() { addProgramRows(); }
    void shouldOfferTheCommandsOnlyWithAGraph();
    void shouldRememberTheShadingOption_data() { addProgramRows(); }
    void shouldRememberTheShadingOption();
    void shouldSayOnceThatTheShadingOptionCannotBeKept_data();
    void shouldSayOnceThatTheShadingOptionCannotBeKept();
};

namespace {

// The tints over the white ground, worked out from the design's tints: (64, 128, 255) and
// (255, 140, 0) at an alpha of 90 of 255, each channel t·90/255 + 255·165/255, rounded.
constexpr QRgb aboveOnWhite = qRgb(188, 210, 255);
constexpr QRgb belowOnWhite = qRgb(255, 214, 165);

// Where a pixel's centre lies with respect to a figure: outside, inside the part above the
// axis (or between the curves), inside the part below the axis, or on an edge, where
// either side is right.
enum class Side { Outside, Above, Below, Edge };

// Side of a point against the band between lower and upper for x strictly within (from, to),
// within a thousandth of a unit of an edge counting as on it.
template <typename Lower, typename Upper>
Side band(double x, double y, double from, double to, Lower lower, Upper upper, Side inside)
{
    constexpr double near = 1e-3;
    if (std::abs(x - from) < near || std::abs(x - to) < near || std::abs(y - lower(x)) < near ||
        std::abs(y - upper(x)) < near)
        return Side::Edge;
    return x > from && x < to && y > lower(x) && y < upper(x) ? inside : Side::Outside;
}

// The figures, derived by hand from their inputs: each point of the plane and its side.
Side sideOf(const QString &figure, double x, double y)
{
    const auto zero = [](double) { return 0.0; };
    const auto constant = [](double c) { return [c](double) { return c; }; };
    const auto square = [](double x) { return x * x; };
    if (figure == "rectangle") // f = 2 from −1 to 1
        return band(x, y, -1, 1, zero, constant(2), Side::Above);
    if (figure == "cup") // f = x² from −2 to 2
        return band(x, y, -2, 2, zero, square, Side::Above);
    if (figure == "steep") // f = 50·x² from −5 to 5: leaves the window at x = ±0.4
        return band(
            x, y, -5, 5, zero, [](double x) { return 50 * x * x; }, Side::Above);
    if (figure == "both signs") { // f = x² − 1 from −2 to 2: below the axis for |x| < 1
        const auto f = [](double x) { return x * x - 1; };
        const Side above = band(x, y, -2, 2, zero, f, Side::Above);
        const Side below = band(x, y, -2, 2, f, zero, Side::Below);
        if (above == Side::Edge || below == Side::Edge)
            return Side::Edge;
        return above == Side::Outside ? below : above;
    }
    if (figure == "beyond the window") // f = −3 from 7 down to −9: across the whole window
        return band(x, y, -6, 6, constant(-3), zero, Side::Below);
    if (figure == "under a line") // between x² and 4, which meet at ±2
        return band(x, y, -2, 2, square, constant(4), Side::Above);
    if (figure == "slanted") // between x² − 4 and x + 2, which meet at −2 and 3
        return band(
            x, y, -2, 3, [](double x) { return x * x - 4; }, [](double x) { return x + 2; },
            Side::Above);
    qFatal("no figure is named %s", qPrintable(figure));
}

// The world point at the centre of pixel (i, j) of an area: the window's edges x = −5 … 5
// and y = 8 … −8 lie on the centres of the outer pixels.
QPointF worldAt(int i, int j, QSize area)
{
    return {-5.0 + 10.0 * i / (area.width() - 1), 8.0 - 16.0 * j / (area.height() - 1)};
}

// The inputs of a graph whose area is shown, for each program.
QStringList someGraph(const QString &program)
{
    return program == "areaplot" ? QStringList{"1", "0", "-1", "-2", "2"}
                                 : QStringList{"1", "0", "-4", "1", "2"};
}

QStringList otherGraph(const QString &program)
{
    return program == "areaplot" ? QStringList{"-0.5", "1", "3", "-4", "0.5"}
                                 : QStringList{"-1", "2", "3", "0", "1"};
}

void setShading(const ProgramWindow &window, bool on)
{
    command(window, "shadeFigure")->setChecked(on);
}

// Answers the next question box with the button of the given caption, and keeps what it
// asked.
class QuestionAnswer : public QObject {
public:
    explicit QuestionAnswer(QString caption) : m_caption(std::move(caption))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            asked << box->windowTitle() + ": " + box->text();
            for (QAbstractButton *button : box->buttons())
                if (button->text() == m_caption)
                    button->click();
        });
        m_timer.start(5);
    }

    QStringList asked;

private:
    QString m_caption;
    QTimer m_timer;
};

} // namespace

void TestCanvasCommands::init()
{
    failOnUnexpectedWarnings();
}

void TestCanvasCommands::cleanup()
{
    // Each test starts with the option as a new user has it.
    QSettings(QSettings::IniFormat, QSettings::UserScope, "calculusplots", "areaplot").clear();
    QSettings(QSettings::IniFormat, QSettings::UserScope, "calculusplots", "crossplot").clear();
}

void TestCanvasCommands::shouldTintEveryPixelInsideTheFigureAndNoneOutside_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("figure");
    QTest::newRow("rectangle") << "areaplot" << QStringList{"0", "0", "2", "-1", "1"}
                               << "rectangle";
    QTest::newRow("parabola above the axis")
        << "areaplot" << QStringList{"1", "0", "0", "-2", "2"} << "cup";
    // Its edge bends sharply near the vertex: an edge straightened between points other than
    // the curve's own samples would stray from the curve by pixels there.
    QTest::newRow("steep parabola, across the window")
        << "areaplot" << QStringList{"50", "0", "0", "-5", "5"} << "steep";
    QTest::newRow("parabola on both sides of the axis")
        << "areaplot" << QStringList{"1", "0", "-1", "-2", "2"} << "both signs";
    QTest::newRow("bounds reversed, beyond the window")
        << "areaplot" << QStringList{"0", "0", "-3", "7", "-9"} << "beyond the window";
    QTest::newRow("parabola under a line")
        << "crossplot" << QStringList{"1", "0", "0", "0", "4"} << "under a line";
    QTest::newRow("parabola under a slanted line")
        << "crossplot" << QStringList{"1", "0", "-4", "1", "2"} << "slanted";
}

void TestCanvasCommands::shouldTintEveryPixelInsideTheFigureAndNoneOutside()
{
    QFETCH(QString, program);
    QFETCH(QStringList, texts);
    QFETCH(QString, figure);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    window.type(texts);
    window.graph();
    const QImage plain = window.scene().shownImage();
    setShading(window, true);
    window.area();
    const QImage shaded = window.scene().shownImage();
    QCOMPARE(shaded.size(), plain.size());
    if (shaded.devicePixelRatio() != 1.0)
        QSKIP("the figures are derived for logical pixels, at a scale factor of 1");

    const QSize area = window.picture()->areaSize();
    int tinted = 0;
    QStringList wrong;
    for (int j = 0; j < area.height(); ++j)
        for (int i = 0; i < area.width(); ++i) {
            const QRgb before = plain.pixel(i, j);
            const QRgb after = shaded.pixel(i, j);
            const QPointF world = worldAt(i, j, area);
            const Side side = sideOf(figure, world.x(), world.y());
            bool right = true;
            if (before == Canvas::background) {
                // The white ground: tinted inside the figure, white outside it.
                if (side == Side::Above)
                    right = after == aboveOnWhite;
                else if (side == Side::Below)
                    right = after == belowOnWhite;
                else if (side == Side::Outside)
                    right = after == Canvas::background;
                else
                    right = after == Canvas::background || after == aboveOnWhite ||
                            after == belowOnWhite;
                tinted += after != Canvas::background;
            } else if (before == qRgb(255, 0, 0) || before == Canvas::foreground) {
                // The curves, lines and axes lie over the tint.
                right = after == before;
            }
            if (!right && wrong.size() < 8)
                wrong << QStringLiteral("(%1, %2): %3 for %4")
                             .arg(i)
                             .arg(j)
                             .arg(QColor(after).name(), QColor(before).name());
        }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
    QVERIFY2(tinted > 1000, qPrintable(QString::number(tinted)));
}

void TestCanvasCommands::shouldShadeNothingWithoutAShownArea_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("shading");
    QTest::addColumn<bool>("warned");
    for (const QString &program : programs)
        QTest::addRow("%s, option off", qPrintable(program))
            << program << someGraph(program) << false << false;
    QTest::newRow("areaplot, area beyond the single range")
        << "areaplot" << QStringList{"3e38", "0", "0", "-5", "5"} << true << true;
    QTest::newRow("crossplot, curves that do not meet")
        << "crossplot" << QStringList{"1", "0", "5", "0", "0"} << true << true;
    QTest::newRow("crossplot, lines meeting once")
        << "crossplot" << QStringList{"0", "1", "0", "-1", "2"} << true << true;
}

void TestCanvasCommands::shouldShadeNothingWithoutAShownArea()
{
    QFETCH(QString, program);
    QFETCH(QStringList, texts);
    QFETCH(bool, shading);
    QFETCH(bool, warned);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    setShading(window, shading);
    window.type(texts);
    window.graph();
    const QImage plain = window.scene().shownImage();
    const QByteArray svg = graphexport::svgData({window.scene(), "t", "d"});
    MessageCatcher catcher;
    window.area();
    QCOMPARE(catcher.texts.isEmpty(), !warned);
    QCOMPARE(window.scene().shownImage(), plain);
    QCOMPARE(graphexport::svgData({window.scene(), "t", "d"}), svg);
    QVERIFY(!window.scene().drawings().back().shaded);
}

void TestCanvasCommands::shouldShadeAGraphOnce()
{
    QFETCH(QString, program);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    setShading(window, true);
    window.type(someGraph(program));
    window.graph();
    window.area();
    const QImage once = window.scene().shownImage();
    window.area();
    QCOMPARE(window.scene().shownImage(), once);

    // The same graph drawn again and shaded in its turn changes no pixel, as the same curve
    // drawn again changes none: not on the canvas, nor in the saved files.
    const QByteArray png = graphexport::pngData(window.scene());
    const QByteArray svg = graphexport::svgData({window.scene(), "t", "d"});
    window.graph();
    window.area();
    QVERIFY(window.scene().drawings().back().shaded);
    QCOMPARE(window.scene().shownImage(), once);
    QCOMPARE(graphexport::pngData(window.scene()), png);
    QCOMPARE(graphexport::svgData({window.scene(), "t", "d"}), svg);
}

void TestCanvasCommands::shouldShadeTheSavedPicture()
{
    QFETCH(QString, program);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    setShading(window, true);
    window.type(someGraph(program));
    window.graph();
    const QByteArray plainSvg = graphexport::svgData({window.scene(), "t", "d"});
    window.area();
    const Scene &scene = window.scene();
    QImage png;
    QVERIFY(png.loadFromData(graphexport::pngData(scene), "PNG"));
    png = png.convertToFormat(QImage::Format_RGB32);
    png.setDevicePixelRatio(scene.shownImage().devicePixelRatio());
    QCOMPARE(png, scene.shownImage());
    // The figure's tint lies under the graph in the SVG drawing, in its colour over the white
    // ground, as the canvas shows it.
    const QByteArray tinted = "fill=\"" + QColor(aboveOnWhite).name().toLatin1() + "\"";
    QVERIFY(!plainSvg.contains(tinted));
    const QByteArray svg = graphexport::svgData({scene, "t", "d"});
    const qsizetype tint = svg.indexOf(tinted);
    QVERIFY(tint >= 0);
    QVERIFY(svg.indexOf("stroke=\"#ff0000\"", tint) > tint);
}

void TestCanvasCommands::shouldUndoToThePixelsBeforeTheLastGraph_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QList<QStringList>>("graphs");
    QTest::addColumn<QList<bool>>("shaded"); // whether each graph is shaded once drawn
    for (const QString &program : programs) {
        const QStringList some = someGraph(program);
        const QStringList other = otherGraph(program);
        QTest::addRow("%s, one graph", qPrintable(program))
            << program << QList<QStringList>{some} << QList<bool>{false};
        QTest::addRow("%s, two graphs", qPrintable(program))
            << program << QList<QStringList>{some, other} << QList<bool>{false, false};
        QTest::addRow("%s, shaded graphs under and over", qPrintable(program))
            << program << QList<QStringList>{some, other, some} << QList<bool>{true, false, true};
        QTest::addRow("%s, the same graph again", qPrintable(program))
            << program << QList<QStringList>{other, other} << QList<bool>{false, true};
    }
}

void TestCanvasCommands::shouldUndoToThePixelsBeforeTheLastGraph()
{
    QFETCH(QString, program);
    QFETCH(QList<QStringList>, graphs);
    QFETCH(QList<bool>, shaded);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    Picture *picture = window.picture();
    // What the canvas showed and said before each graph.
    QList<QImage> images{picture->document()->scene().shownImage()};
    QStringList descriptions{picture->accessibleDescription()};
    for (qsizetype i = 0; i < graphs.size(); ++i) {
        window.type(graphs[i]);
        window.graph();
        setShading(window, shaded[i]);
        window.area();
        images << picture->document()->scene().shownImage();
        descriptions << picture->accessibleDescription();
    }
    QImage blank(images.back().size(), QImage::Format_RGB32);
    blank.setDevicePixelRatio(images.back().devicePixelRatio());
    blank.fill(Canvas::background);
    QCOMPARE(images.front(), blank);
    const QString result = window.result();
    for (qsizetype i = graphs.size(); i-- > 0;) {
        command(window, "undoGraph")->trigger();
        const QImage now = picture->document()->scene().shownImage();
        int differing = 0;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                differing += now.pixel(x, y) != images[i].pixel(x, y);
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ after taking "
                                                           "back graph %2")
                                                .arg(differing)
                                                .arg(i + 1)));
        QCOMPARE(picture->accessibleDescription(), descriptions[i]);
        QCOMPARE(picture->document()->scene().drawings().size(), std::size_t(i));
    }
    QCOMPARE(picture->accessibleDescription(), emptyGraphDescription());
    // The boxes and the result box stay as they were.
    QCOMPARE(window.result(), result);
    QCOMPARE(window.box("Text1")->text(), graphs.back().front());
}

void TestCanvasCommands::shouldWorkFromTheGraphNowLast()
{
    QFETCH(QString, program);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    window.type(someGraph(program));
    window.graph();
    window.area();
    const QString someArea = window.result();
    const QString someDescription = window.picture()->accessibleDescription();
    command(window, "copySolution")->trigger();
    const QString someSolution = QGuiApplication::clipboard()->text();
    window.type(otherGraph(program));
    window.graph();
    window.area();
    QVERIFY(window.result() != someArea);
    command(window, "undoGraph")->trigger();
    QCOMPARE(window.picture()->accessibleDescription(), someDescription);
    // The box still shows the removed graph's area: no solution is offered until the area
    // command shows that of the graph now last, and then the one copied is that graph's.
    QVERIFY(!command(window, "copySolution")->isEnabled());
    window.area();
    QGuiApplication::clipboard()->clear();
    command(window, "copySolution")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), someSolution);
    window.area();
    QCOMPARE(window.result(), someArea);
    // The saved page describes the graph now last, with its area.
    const QByteArray svg = graphexport::svgData({window.scene(), "t", "d"});
    QCOMPARE(window.scene().drawings().size(), std::size_t(1));
    // Shading now shades the graph now last.
    setShading(window, true);
    window.area();
    QVERIFY(window.scene().drawings().back().shaded);
    QVERIFY(graphexport::svgData({window.scene(), "t", "d"}) != svg);
    // Without any graph the area command finds the area of no figure, as at the start.
    const QString boxDescription = window.box("Text6")->accessibleDescription();
    command(window, "undoGraph")->trigger();
    QCOMPARE(window.picture()->accessibleDescription(), emptyGraphDescription());
    QVERIFY(!command(window, "copySolution")->isEnabled());
    window.area();
    QCOMPARE(window.result().trimmed(), QStringLiteral("0"));
    // Nor does the result box tell a screen reader the solution of a graph no longer drawn.
    QVERIFY(!command(window, "copySolution")->isEnabled());
    QVERIFY(window.box("Text6")->accessibleDescription() != boxDescription);
    ProgramWindow fresh(program);
    QCOMPARE(window.box("Text6")->accessibleDescription(),
             fresh.box("Text6")->accessibleDescription());
}

void TestCanvasCommands::shouldKeepCtrlZForTheTextBoxes()
{
    QFETCH(QString, program);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    window.type(someGraph(program));
    window.graph();
    window.graph();
    QLineEdit *box = window.box("Text1");
    box->setFocus();
    QTest::keyClicks(box, "5");
    const QString typed = box->text();
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(box->text() != typed);
    QCOMPARE(window.scene().drawings().size(), std::size_t(2));

    window.picture()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window.picture(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.scene().drawings().size(), std::size_t(1));
    QTest::keyClick(window.picture(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.scene().drawings().size(), std::size_t(0));
}

void TestCanvasCommands::shouldTakeAGraphBackWithCtrlZOnlyOnTheCanvas_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("focused");  // the object name of the control with the focus
    QTest::addColumn<std::size_t>("left"); // the graphs left of two after Ctrl+Z
    for (const QString &program : programs) {
        QTest::addRow("%s, «Построить график» focused", qPrintable(program))
            << program << "Command1" << std::size_t(2);
        QTest::addRow("%s, «Вычислить площадь» focused", qPrintable(program))
            << program << "Command4" << std::size_t(2);
        QTest::addRow("%s, the canvas focused", qPrintable(program))
            << program << "Picture1" << std::size_t(1);
    }
}

void TestCanvasCommands::shouldTakeAGraphBackWithCtrlZOnlyOnTheCanvas()
{
    QFETCH(QString, program);
    QFETCH(QString, focused);
    QFETCH(std::size_t, left);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Active));
    window.type(someGraph(program));
    window.graph();
    window.graph();
    QWidget *control = window.form()->findChild<QWidget *>(focused);
    QVERIFY(control);
    control->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), control);
    QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.scene().drawings().size(), left);
}

void TestCanvasCommands::shouldAskBeforeClearingMoreThanOneGraph_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("graphs");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("cleared");
    for (const QString &program : programs) {
        QTest::addRow("%s, one graph", qPrintable(program)) << program << 1 << ""
                                                            << "" << true;
        QTest::addRow("%s, three graphs, yes", qPrintable(program))
            << program << 3 << "Да"
            << "Очистить график: Графиков на холсте: 3. Стереть их все?" << true;
        QTest::addRow("%s, two graphs, no", qPrintable(program))
            << program << 2 << "Нет"
            << "Очистить график: Графиков на холсте: 2. Стереть их все?" << false;
    }
}

void TestCanvasCommands::shouldAskBeforeClearingMoreThanOneGraph()
{
    QFETCH(QString, program);
    QFETCH(int, graphs);
    QFETCH(QString, answer);
    QFETCH(QString, asked);
    QFETCH(bool, cleared);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    const QImage start = window.scene().shownImage();
    setShading(window, true);
    window.type(someGraph(program));
    for (int i = 0; i < graphs; ++i) {
        window.graph();
        window.area();
    }
    const QImage drawn = window.scene().shownImage();
    const QString description = window.picture()->accessibleDescription();
    const QString result = window.result();
    QuestionAnswer answering(answer);
    command(window, "clearGraph")->trigger();
    QCOMPARE(answering.asked, asked.isEmpty() ? QStringList{} : QStringList{asked});
    QCOMPARE(window.scene().shownImage(), cleared ? start : drawn);
    QCOMPARE(window.picture()->accessibleDescription(),
             cleared ? emptyGraphDescription() : description);
    QCOMPARE(window.scene().drawings().size(), std::size_t(cleared ? 0 : graphs));
    QCOMPARE(window.result(), result);
    QCOMPARE(window.box("Text1")->text(), someGraph(program).front());
    // A graph drawn after clearing is drawn as on a new canvas.
    if (cleared) {
        window.graph();
        ProgramWindow fresh(program);
        QVERIFY(fresh.show(ProgramWindow::Exposed));
        fresh.type(someGraph(program));
        fresh.graph();
        QCOMPARE(window.scene().shownImage(), fresh.scene().shownImage());
    }
}

void TestCanvasCommands::shouldOfferTheCommandsOnlyWithAGraph()
{
    QFETCH(QString, program);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    const auto offered = [&] {
        return QList<bool>{command(window, "undoGraph")->isEnabled(),
                           command(window, "clearGraph")->isEnabled()};
    };
    QCOMPARE(offered(), (QList<bool>{false, false}));
    window.type(someGraph(program));
    window.graph();
    QCOMPARE(offered(), (QList<bool>{true, true}));
    command(window, "undoGraph")->trigger();
    QCOMPARE(offered(), (QList<bool>{false, false}));
    window.graph();
    command(window, "clearGraph")->trigger();
    QCOMPARE(offered(), (QList<bool>{false, false}));
    // A refused graph command draws nothing and offers nothing.
    window.type({"x"});
    MessageCatcher catcher;
    window.graph();
    QCOMPARE(catcher.texts.size(), 1);
    QCOMPARE(offered(), (QList<bool>{false, false}));
}

void TestCanvasCommands::shouldRememberTheShadingOption()
{
    QFETCH(QString, program);
    {
        ProgramWindow first(program);
        QAction *option = command(first, "shadeFigure");
        QVERIFY(option->isCheckable());
        QCOMPARE(option->text(), QStringLiteral("Закрашивать фигуру"));
        QVERIFY(!option->isChecked());
        option->setChecked(true);
    }
    {
        ProgramWindow second(program);
        QVERIFY(command(second, "shadeFigure")->isChecked());
        // Each program keeps its own choice.
        for (const QString &other : programs)
            if (other != program)
                QVERIFY(!command(ProgramWindow(other), "shadeFigure")->isChecked());
        command(second, "shadeFigure")->setChecked(false);
    }
    ProgramWindow third(program);
    QVERIFY(!command(third, "shadeFigure")->isChecked());
}

void TestCanvasCommands::shouldSayOnceThatTheShadingOptionCannotBeKept_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("folder"); // a folder where the file goes, or a read-only file
    for (const QString &program : programs) {
        QTest::addRow("%s, read-only file", qPrintable(program)) << program << false;
        QTest::addRow("%s, a folder in the file's place", qPrintable(program)) << program << true;
    }
}

void TestCanvasCommands::shouldSayOnceThatTheShadingOptionCannotBeKept()
{
    QFETCH(QString, program);
    QFETCH(bool, folder);
    const QString path =
        QSettings(QSettings::IniFormat, QSettings::UserScope, "calculusplots", program).fileName();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QDir(path).removeRecursively();
        QFile::remove(path);
    });
    if (folder) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner));
        if (QFileInfo(path).isWritable())
            QSKIP("this user writes read-only files (root): the folder row checks the same");
    }
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));
    QAction *option = command(window, "shadeFigure");
    MessageCatcher catcher;
    option->setChecked(true);
    QCOMPARE(catcher.titles, QStringList{"Закрашивать фигуру"});
    QCOMPARE(catcher.texts.size(), 1);
    QVERIFY2(catcher.texts.front().startsWith("Выбор «Закрашивать фигуру» не удалось запомнить: "
                                              "файл настроек ") &&
                 catcher.texts.front().endsWith(" недоступен для записи. Выбор действует только "
                                                "до закрытия программы."),
             qPrintable(catcher.texts.front()));
    QVERIFY(catcher.texts.front().contains(QDir::toNativeSeparators(path)));
    // The choice holds until the program closes: the figure is shaded.
    QVERIFY(option->isChecked());
    window.type(someGraph(program));
    window.graph();
    window.area();
    QVERIFY(window.scene().drawings().back().shaded);
    // Said once a run, however often the choice changes.
    option->setChecked(false);
    option->setChecked(true);
    QCOMPARE(catcher.texts.size(), 1);
}

QTEST_MAIN(TestCanvasCommands)
#include "tst_canvascommands.moc"
