// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/programwindow.h"
#include "support/testsupport.h"

#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <map>

// What both windows show before anything is typed: the places and captions of the form,
// fonts with Cyrillic glyphs, the keyboard focus order and the names a screen reader reads.
class TestWindowLayout : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in this order: initTestCase() once, init() before each data
    // row. A function named X takes its rows from the slot named X_data, paired by name alone, so
    // the two must be renamed together.
    void initTestCase();
    void init();
    void shouldFollowTheLayout_data();
    void shouldFollowTheLayout();
    void shouldGiveEachControlItsFont_data();
    void shouldGiveEachControlItsFont();
    void shouldSetTheFormulasLevelWithTheirBoxes_data();
    void shouldSetTheFormulasLevelWithTheirBoxes();
    void shouldHideNoFormulaBehindItsBoxes_data();
    void shouldHideNoFormulaBehindItsBoxes();
    void shouldReadTheFormulasLeftToRightInAReversedLayout_data();
    void shouldReadTheFormulasLeftToRightInAReversedLayout();
    void shouldUseCyrillicFonts_data();
    void shouldUseCyrillicFonts();
    void shouldTabThroughTheFormulas_data();
    void shouldTabThroughTheFormulas();
    void shouldNameTheBoxesForScreenReaders_data();
    void shouldNameTheBoxesForScreenReaders();
    void shouldSayWhereEachBoxsQuantityStands_data();
    void shouldSayWhereEachBoxsQuantityStands();
};

namespace {

// The rows of a widget's own drawing, in its coordinates, that hold dark ink within the
// given columns, as runs [first, last].
QList<std::pair<int, int>> inkRuns(const QWidget *widget, int fromColumn, int toColumn)
{
    // grab() is not const, hence the cast. It renders the widget with its children, not the
    // siblings lying over it, so a label shows its whole caption even where boxes cover it on the
    // form.
    const QImage image = const_cast<QWidget *>(widget)->grab().toImage();
    // The image is in device pixels, the columns and the returned rows in the widget's own units.
    // At a ratio of 2, a label 73 high gives 146 image rows, and image row 145 is row 72.
    const qreal ratio = image.devicePixelRatio();
    QList<std::pair<int, int>> runs;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        // One dark pixel is enough for the row, so the scan stops there; toColumn itself is not
        // looked at.
        for (int x = int(fromColumn * ratio); x < int(toColumn * ratio) && !ink; ++x) {
            const QRgb p = image.pixel(x, y);
            // Ink is more than half opaque and darker than middle grey. The opacity test is needed
            // because a fully transparent pixel has colour value 0, which qGray() would take for
            // black; the pale edges of smoothed glyphs do not count.
            ink = qAlpha(p) > 128 && qGray(p) < 128;
        }
        if (!ink)
            continue;
        // Several image rows can fall on one widget row, so the run is extended by a row equal to
        // its last one as well as by the next one. At a ratio of 2, dark image rows 20, 21 and 22
        // become 10, 10 and 11 and give the run [10, 11]. Ink on rows 10 and 12 only gives two
        // runs, since 10 is less than 12 - 1.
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

// Runs again before each row, not once for the program as initTestCase() does.
void TestWindowLayout::init()
{
    failOnUnexpectedWarnings();
}

// One row for each control. Positions are relative to the parent, sizes are width and height, and
// an empty caption is expected of the text boxes and the canvas. The runs of blanks inside the
// formulas are part of the layout: they leave the gaps in which the boxes stand, and they are
// compared exactly.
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
    // The escape takes exactly four hexadecimal digits, so this is the Cyrillic capital letter
    // U+0425 followed by the digit 0, not a Latin X.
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
    // This caption ends in a blank after the plus sign, unlike those of the two Label1 rows, and
    // the comparison is exact. The rectangle reaches column 824, one past the last column of a
    // form 824 wide.
    QTest::newRow("crossplot Label3")
        << "crossplot"
        << "Label3" << QRect(0, 72, 825, 49) << "График линейной функции: g(x) =          x + ";
}

// Opens a fresh window for each row, so the checks of the form and of its buttons are repeated
// with every control.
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
    // QVERIFY returns from the function on failure, so a control missing under this name is
    // reported here and the null pointer is never used below.
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(window.caption(name), caption);
    // In a QDialog, Enter presses the default button, and an auto-default button can become that
    // one by taking the focus. Every push button of the form is checked here, whichever control
    // the row names.
    for (const QPushButton *button : window.form()->findChildren<QPushButton *>())
        QVERIFY(!button->isDefault() && !button->autoDefault());
}

void TestWindowLayout::shouldGiveEachControlItsFont_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<int>("alignment"); // labels and text boxes; 0 for the others

    // The fonts the layout names, not the families that stand in for them. Labels start
    // their caption at the top edge; the canvas's font is the tick labels' font.
    const int centredLabel = Qt::AlignHCenter | Qt::AlignTop;
    // The column is declared as int, so the alignment flags are kept as int from the table to the
    // comparison.
    const int leftBox = Qt::AlignLeft | Qt::AlignVCenter;
    const int centredBox = Qt::AlignCenter;
    // The typed fields matter: Qt Test wants each streamed value to have its column's type, and a
    // size written as 8 becomes a qreal only by passing through this struct.
    const struct {
        const char *program;
        const char *name;
        const char *family;
        qreal points;
        bool bold;
        bool italic;
        int alignment;
    } rows[] = {
        {"areaplot", "Label1", "Candara", 20.25, true, true, centredLabel},
        {"areaplot", "Text1", "Arial", 14.25, false, false, leftBox},
        {"areaplot", "Text2", "Arial", 14.25, false, false, leftBox},
        {"areaplot", "Text3", "Arial", 14.25, false, false, leftBox},
        {"areaplot", "Command1", "Candara", 14.25, true, false, 0},
        {"areaplot", "Picture1", "MS Sans Serif", 8, false, false, 0},
        {"areaplot", "Command3", "Candara", 14.25, true, false, 0},
        {"areaplot", "Label5", "Cambria", 15.75, true, false, centredLabel},
        {"areaplot", "Label6", "Cambria", 18, true, false, centredLabel},
        {"areaplot", "Text4", "Arial", 14.25, false, false, leftBox},
        {"areaplot", "Text5", "Arial", 14.25, false, false, leftBox},
        {"areaplot", "Command4", "Candara", 15.75, true, false, 0},
        {"areaplot", "Label7", "MS Sans Serif", 12, false, true, centredLabel},
        {"areaplot", "Text6", "MS Sans Serif", 12, true, false, centredBox},
        {"areaplot", "Label2", "Cambria", 12, true, true, centredLabel},
        {"crossplot", "Label1", "Candara", 20.25, true, true, centredLabel},
        {"crossplot", "Text1", "Arial", 14.25, false, false, leftBox},
        {"crossplot", "Text2", "Arial", 14.25, false, false, leftBox},
        {"crossplot", "Text3", "Arial", 14.25, false, false, leftBox},
        {"crossplot", "Command1", "Candara", 14.25, true, false, 0},
        {"crossplot", "Picture1", "MS Sans Serif", 8, false, false, 0},
        {"crossplot", "Command3", "Candara", 14.25, true, false, 0},
        {"crossplot", "Text4", "Arial", 14.25, false, false, leftBox},
        {"crossplot", "Text5", "Arial", 14.25, false, false, leftBox},
        {"crossplot", "Command4", "Candara", 15.75, true, false, 0},
        {"crossplot", "Text6", "MS Sans Serif", 12, true, false, centredBox},
        {"crossplot", "Label2", "Cambria", 12, true, true, centredLabel},
        {"crossplot", "Label3", "Candara", 20.25, true, true, centredLabel},
    };
    // addRow() formats the row's name as printf does, for example "areaplot Text1". The C strings
    // may go into QString columns because Qt Test converts them.
    for (const auto &row : rows)
        QTest::addRow("%s %s", row.program, row.name)
            << row.program << row.name << row.family << row.points << row.bold << row.italic
            << row.alignment;
}

// Reads the properties from the widgets without showing the window.
void TestWindowLayout::shouldGiveEachControlItsFont()
{
    QFETCH(QString, program);
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(int, alignment);

    ProgramWindow window(program);
    const auto *control = window.form()->findChild<QWidget *>(name);
    QVERIFY(control);
    // font() gives the font as it was asked for; QFontInfo would tell which one the system found
    // for it. The test therefore passes on a machine that has no Candara or Cambria.
    const QFont font = control->font();
    QCOMPARE(font.family(), family);
    // pointSizeF() is -1 for a font whose size was set in pixels, so such a font fails here even
    // if it looks the same size.
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    // Only labels and text boxes have an alignment to compare. For a control of another kind the
    // last branch checks the row itself, which must hold 0.
    if (const auto *label = qobject_cast<const QLabel *>(control))
        QCOMPARE(int(label->alignment()), alignment);
    else if (const auto *box = qobject_cast<const QLineEdit *>(control))
        QCOMPARE(int(box->alignment()), alignment);
    else
        QCOMPARE(alignment, 0);
}

// Each row pairs a formula's label with the boxes that stand in its gaps. The next test uses the
// same rows.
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
    // The runs are counted from the caption's own top edge, so caption->y() is added below before
    // they are compared with a box. A caption broken into two lines gives separate runs only if a
    // row without ink lies between the lines.
    const QList<std::pair<int, int>> runs = inkRuns(caption, 0, caption->width());
    for (const QString &name : boxes) {
        const QRect box = window.form()->findChild<QLineEdit *>(name)->geometry();
        // Both rectangles must be in the coordinates of the same parent for this and for the
        // comparison of rows. In areaplot, Label1 covers rows 8 to 80 and Text1 rows 40 to 72.
        QVERIFY(caption->geometry().contains(box));
        // The line the box sits on is the run of ink that shares the most rows with it.
        int top = -1;
        // Starting from 0 leaves out runs that do not touch the box, whose shared count is zero or
        // negative. If no run touches it, top stays -1 and the check after the loop fails, since
        // the highest box starts at 16.
        int most = 0;
        for (const auto &[first, last] : runs) {
            // Both ends of a run and of a QRect are inclusive, hence the + 1. With the caption at
            // 8 and the box on rows 40 to 72, a run [36, 50] lies on 44 to 58 and shares 58 - 44 +
            // 1 = 15 rows, while a run [5, 20] lies on 13 to 28 and gives 28 - 40 + 1 = -11.
            const int shared = std::min(caption->y() + last, box.bottom()) -
                               std::max(caption->y() + first, box.top()) + 1;
            if (shared > most) {
                most = shared;
                top = caption->y() + first;
            }
        }
        // The ink may start from 2 pixels above the box's top edge to 9 below it: for a box at 40,
        // from 38 to 49. A caption that breaks elsewhere, or a font with other line heights, moves
        // the ink out of this range.
        QVERIFY2(
            top >= box.top() - 2 && top <= box.top() + 9,
            qPrintable(QString("%1: ink from %2, box from %3").arg(name).arg(top).arg(box.top())));
    }
}

void TestWindowLayout::shouldHideNoFormulaBehindItsBoxes_data()
{
    // addColumn() and newRow() fill the table of the test function that is about to run, so
    // calling the other data function directly gives this test the same columns and rows.
    shouldSetTheFormulasLevelWithTheirBoxes_data();
}

void TestWindowLayout::shouldHideNoFormulaBehindItsBoxes()
{
    QFETCH(QString, program);
    QFETCH(QString, label);
    QFETCH(QStringList, boxes);
    ProgramWindow window(program);
    QVERIFY(window.show(ProgramWindow::Exposed));

    // Under each box the caption has blanks only: a line that breaks at another word puts
    // a part of the formula there, hidden behind the box. The caption is drawn on its own,
    // without the boxes over it; the box's frame may touch the neighbouring glyphs.
    const QLabel *caption = window.form()->findChild<QLabel *>(label);
    // The same threshold for ink as in inkRuns() is used below, but here the dark pixels of a
    // rectangle are counted, not the rows that hold any.
    const QImage image = const_cast<QLabel *>(caption)->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    for (const QString &name : boxes) {
        // Moves the box from the form's coordinates into the caption's. In areaplot, Text1 at
        // (360, 40) and Label1 at (216, 8) give (144, 32).
        const QRect box =
            window.form()->findChild<QLineEdit *>(name)->geometry().translated(-caption->pos());
        // Leaves out two pixels on each side for the frame: the 49 by 33 box at (144, 32) becomes
        // 45 by 29 at (146, 34).
        const QRect inside = box.adjusted(2, 2, -2, -2);
        int ink = 0;
        // bottom() and right() are the last row and column inside the rectangle, so both loops
        // include them. For the box above at a ratio of 1 these are rows 34 to 62 and columns 146
        // to 190.
        for (int y = int(inside.top() * ratio); y <= int(inside.bottom() * ratio); ++y)
            for (int x = int(inside.left() * ratio); x <= int(inside.right() * ratio); ++x) {
                const QRgb p = image.pixel(x, y);
                // The condition counts as 0 or 1.
                ink += qAlpha(p) > 128 && qGray(p) < 128;
            }
        QVERIFY2(ink == 0, qPrintable(QStringLiteral("%1: %2 dark pixels of %3 behind the box")
                                          .arg(name)
                                          .arg(ink)
                                          .arg(label)));
    }
}

void TestWindowLayout::shouldReadTheFormulasLeftToRightInAReversedLayout_data()
{
    addProgramRows();
}

// Takes a picture of each control in a window made under the normal direction and in one made
// after the application's direction is reversed, then compares the two by the controls' names.
void TestWindowLayout::shouldReadTheFormulasLeftToRightInAReversedLayout()
{
    QFETCH(QString, program);
    struct Look {
        QRect geometry;
        Qt::LayoutDirection direction;
        QImage image;
    };
    // Every control of the window as it stands and as it is painted, with numbers in the
    // boxes and no keyboard focus (so no blinking caret).
    const auto lookOfEachControl = [&program]() {
        // A new window for each call, gone when the lambda returns, so the second one is built
        // wholly under the reversed direction.
        ProgramWindow window(program);
        // QVERIFY expands to a plain return and cannot stand in a lambda that returns a value. An
        // empty map reports the failure instead, and the caller checks for it.
        if (!window.show(ProgramWindow::Exposed))
            return std::map<QString, Look>{};
        // The negative numbers matter: in right-to-left text the sign of -2 would be drawn after
        // the digit, which the comparison of images would show.
        window.type({"1", "-2", "3", "-4", "5"});
        // focusWidget() is null when no window of the program has the focus.
        if (QWidget *focused = QApplication::focusWidget())
            focused->clearFocus();
        std::map<QString, Look> looks;
        for (QWidget *control : window.form()->findChildren<QWidget *>()) {
            // The name is the key of the map, so unnamed children would overwrite one another
            // under the empty one.
            if (control->objectName().isEmpty())
                continue;
            looks[control->objectName()] = {control->geometry(), control->layoutDirection(),
                                            control->grab().toImage()};
        }
        return looks;
    };

    const std::map<QString, Look> leftToRight = lookOfEachControl();
    QVERIFY(!leftToRight.empty());
    // As the option -reverse sets it; the formulas, the numbers in the boxes and the
    // places of the controls stay as they are.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // A failed check returns from the function at once. The guard restores the direction on that
    // path too; otherwise the tests that follow would run reversed.
    const auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    const std::map<QString, Look> reversed = lookOfEachControl();
    // Equal sizes, together with each name being found in the loop, mean that both windows have
    // the same named controls. This also catches a second window that could not be shown, whose
    // map is empty.
    QCOMPARE(reversed.size(), leftToRight.size());
    for (const auto &[name, look] : leftToRight) {
        QVERIFY2(reversed.contains(name), qPrintable(name));
        const Look &other = reversed.at(name);
        QVERIFY2(other.geometry == look.geometry, qPrintable(name));
        // Compared with the fixed value, not with the first window's. A widget without a direction
        // of its own takes its parent's or the application's, so a control that merely inherits
        // the direction fails here.
        QVERIFY2(other.direction == Qt::LeftToRight, qPrintable(name));
        // QImage compares the contents, so a single differing pixel is enough to fail.
        QVERIFY2(other.image == look.image, qPrintable(name + " is painted otherwise"));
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
    // Comparing with an empty list makes one control without Cyrillic glyphs enough to fail.
    QCOMPARE(window.controlsWithoutCyrillic(), QStringList());
}

void TestWindowLayout::shouldTabThroughTheFormulas_data()
{
    // The order below is that of these two windows' designs.
    addProgramRows(
        [](const QString &program) { return program == "areaplot" || program == "crossplot"; });
}

void TestWindowLayout::shouldTabThroughTheFormulas()
{
    QFETCH(QString, program);
    ProgramWindow window(program);
    // The window must be the active one, since QApplication::focusWidget() is null while the
    // program has no keyboard focus.
    QVERIFY(window.show(ProgramWindow::Active));
    // The caret starts in Text1; labels take no focus; the order wraps round.
    QCOMPARE(QApplication::focusWidget(), window.box("Text1"));
    // Ten controls take the focus, so 12 entries show the whole round and the first two again,
    // which proves the wrap. Text4 and Text5 come after Command3, so the order is not that of the
    // places on the form. One list serves both windows because the labels that only areaplot has
    // are not in it.
    QCOMPARE(window.tabOrder(12),
             QStringList({"Text1", "Text2", "Text3", "Command1", "Picture1", "Command3", "Text4",
                          "Text5", "Command4", "Text6", "Text1", "Text2"}));
}

// The two programs differ in the fourth and fifth names: the bounds of the integral in areaplot,
// the coefficients of the line in crossplot.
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
    // Lists are equal only with the same entries in the same order, so a missing, extra or swapped
    // name fails.
    QCOMPARE(window.accessibleNames(), names);
}

// The descriptions stand in the order Text1 to Text6, in which the test collects them. They tell
// apart what the short names leave open, such as which formula a coefficient belongs to.
void TestWindowLayout::shouldSayWhereEachBoxsQuantityStands_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("descriptions");

    QTest::newRow("areaplot") << "areaplot"
                              << QStringList{"коэффициент при x в квадрате в f(x) = a·x² + b·x + c",
                                             "коэффициент при x в f(x) = a·x² + b·x + c",
                                             "свободный член в f(x) = a·x² + b·x + c",
                                             "нижняя граница интегрирования",
                                             "верхняя граница интегрирования",
                                             "определённый интеграл f(x) от x0 до xn"};
    QTest::newRow("crossplot") << "crossplot"
                               << QStringList{
                                      "коэффициент при x в квадрате в f(x) = a·x² + b·x + c",
                                      "коэффициент при x в f(x) = a·x² + b·x + c",
                                      "свободный член в f(x) = a·x² + b·x + c",
                                      "угловой коэффициент в g(x) = k·x + m",
                                      "свободный член в g(x) = k·x + m",
                                      "площадь фигуры между параболой f(x) и прямой g(x)"};
}

// Like the test of the fonts, this reads the widgets' properties without showing the window.
void TestWindowLayout::shouldSayWhereEachBoxsQuantityStands()
{
    QFETCH(QString, program);
    QFETCH(QStringList, descriptions);
    ProgramWindow window(program);
    QStringList found;
    // The pointer that qPrintable() gives belongs to a temporary, which lives until the end of
    // this statement and so through the call of box().
    for (int i = 1; i <= 6; ++i)
        found << window.box(qPrintable(QString("Text%1").arg(i)))->accessibleDescription();
    QCOMPARE(found, descriptions);
}

// The class is defined in this source file, so its moc output, which holds the list of slots that
// Qt Test runs, has to be included here, after the class.
QTEST_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
